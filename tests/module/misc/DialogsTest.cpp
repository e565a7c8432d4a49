/*
 * Checks the message box and the input box, each a single instance that successive callers share.
 * The callbacks made by note() append to one list, so its final content proves which answers
 * arrived and in which order. A showing must carry nothing over from the one before: no callbacks,
 * captions, prompt, typed text or length limit.
 */
#include "module/misc/InputPanel.h"
#include "module/misc/MsgPanel.h"
#include "support/ClientTest.h"

namespace jade {
namespace {

class Dialogs : public Started {
protected:
    // The callback captures this, so it may be called only while the fixture lives.
    Callback<> note(std::string what) {
        return [this, what] { heard.push_back(what); };
    }

    std::vector<std::string> heard;
};

TEST_F(Dialogs, EachButtonAnswersOnlyTheLatestQuestionAndHidesIt) {
    MsgPanel& dialog = MsgPanel::instance();
    for (const std::string button : {"confirm", "cancel", "close"}) {
        // The first question is left unanswered on purpose: if its callbacks survived the second
        // showing, "old" would turn up in the list.
        dialog.showVeiw("旧问题", note("old"), note("old"), note("old"));
        dialog.showVeiw("新问题", note("confirm"), note("cancel"), note("close"));
        EXPECT_EQ(text("uiLayer/msgPanel(Clone)/bodyText"), "新问题");
        click("uiLayer/msgPanel(Clone)/" + button);
        EXPECT_FALSE(dialog.GetActive());
    }
    // No cancel callback is given here, so the click must add nothing to the list.
    dialog.showVeiw("只有确定", note("confirm"));
    click("uiLayer/msgPanel(Clone)/cancel");
    EXPECT_THAT(heard, ElementsAre("confirm", "cancel", "close"));
}

TEST_F(Dialogs, CaptionsLastUntilTheNextShowing) {
    MsgPanel& dialog = MsgPanel::instance();
    dialog.showVeiw("邀请");
    // Captions are set after showVeiw, because each showing puts the default ones back.
    dialog.updateConfirmText("接受");
    dialog.updateCloseText("拒绝");
    EXPECT_THAT(texts("uiLayer/msgPanel(Clone)"), testing::IsSupersetOf({"接受", "拒绝"}));
    dialog.showVeiw("别的");
    EXPECT_THAT(texts("uiLayer/msgPanel(Clone)"), testing::IsSupersetOf({"确 定", "取 消"}));
}

TEST_F(Dialogs, TheInputDialogStartsAfreshAtEachShowing) {
    const auto ask = [this] {
        InputPanel::instance().showVeiw([this](const std::string& text) { heard.push_back(text); },
                                        note("cancel"));
    };
    ask();
    // The limit counts characters and not bytes: five typed characters are cut to the first three.
    InputPanel::instance().setLimit(3);
    InputPanel::instance().setPrompt("改名", "新名字");
    type("uiLayer/inputPanel(Clone)/Input", "一二三四五");
    click("uiLayer/inputPanel(Clone)/confirm");
    ask();
    EXPECT_EQ(text("uiLayer/inputPanel(Clone)/title"), "请输入") << "another caller's prompt is not kept";
    click("uiLayer/inputPanel(Clone)/confirm");
    ask();
    type("uiLayer/inputPanel(Clone)/Input", "一二三四五");
    click("uiLayer/inputPanel(Clone)/confirm");
    ask();
    // Closing runs the cancel callback.
    click("uiLayer/inputPanel(Clone)/close");
    EXPECT_THAT(heard, ElementsAre("一二三", "", "一二三四五", "cancel"));
    EXPECT_FALSE(shown("uiLayer/inputPanel(Clone)"));
}

} // namespace
} // namespace jade
