/*
 * Captions one entry and binds its click: a count of 3 gives "name(3)" in green, while 0 or less
 * gives the bare name in grey, still clickable.
 */
#include "module/bag/ReceiveItem.h"

#include "component/Widgets.h"

namespace jade {
namespace {

constexpr Color someColor = Color::rgb(0x00ff00), noneColor = Color::rgb(0x938e84);

} // namespace

void ReceiveItem::onInit(std::string_view name, std::int64_t num, Callback<> onClick) {
    Text& caption = find<Text>("Text");
    caption.setText(num > 0 ? fmt::format("{}({})", name, num) : std::string(name));
    caption.setColor(num > 0 ? someColor : noneColor);
    node().get<Button>().setClick(std::move(onClick));
}

} // namespace jade
