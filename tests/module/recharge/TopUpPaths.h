/*
 * Node paths of the top-up, gift, card and VIP windows, kept in one place so that a moved or
 * renamed node is changed once for all the tests that use it. Longer paths are built from shorter
 * ones, so a base must stay above its users: these constants are initialised in order of
 * definition.
 */
#pragma once

#include <string>

namespace jade::paths {

inline const std::string topUp = "topLayer/rechargePanel(Clone)";
inline const std::string products = topUp + "/ScrollView/Viewport/Content";
inline const std::string firstTopUp = "topLayer/FirstCharge(Clone)";
inline const std::string dailyTopUp = "uiLayer/DayCharge(Clone)";
inline const std::string vip = "uiLayer/NewVIPPanel(Clone)";
inline const std::string vipTabs = vip + "/VIPLv/Content";
inline const std::string monthCards = "uiLayer/MonthCard(Clone)";
inline const std::string packs = "uiLayer/OutofPrint(Clone)";
inline const std::string offer = "uiLayer/HintPanel(Clone)";
inline const std::string giftBox = "uiLayer/GiftOpenPanel(Clone)";
inline const std::string activityBar = "mainUILayer/MainUI(Clone)/btnActivity(Clone)";
inline const std::string firstTopUpButton = activityBar + "/btns/up/firstCharge";
inline const std::string packsButton = activityBar + "/btns/down/jueban";
inline const std::string vipBadge = "mainUILayer/MainUI(Clone)/heroHead/vip/Button";

} // namespace jade::paths
