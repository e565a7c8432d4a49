#pragma once

#include "component/InstantController.h"
#include "component/TabBar.h"
#include "component/UIBase.h"

namespace jade {

class ChatBagPage;
struct Pointer;

/// Lets the player pick a worn piece or an item of the bag to show in chat, from pages that are swiped
/// sideways.
class ChatBagPanel : public Cell<ChatBagPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/Chat/ChatBagPanel";

    /// Shows the worn pieces, whichever tab was selected before.
    void recover();
    /// Goes back to the first tab without building it.
    void closeBagPanel();
    void clearData();

private:
    enum class Tab { Worn, Bag };

    void Awake() override;
    void tabClick(Tab tab);
    void addPage(ChatBagPage& page, int number, bool more);
    void updateMask();

    void onDrag(const Pointer& touch);
    void onEndDrag();
    void snap(float from, float to, float rate);
    float stripX() const;
    void moveStrip(float x);

    Ref<Node> strip_;
    std::vector<Ref<ChatBagPage>> pages_;
    InstantController creator_;
    TabBar<Tab> tabs_{{this, &ChatBagPanel::tabClick}};
    int maxPage_ = 0; ///< Those that are still to be built included.
    int viewPage_ = 1;
};

} // namespace jade
