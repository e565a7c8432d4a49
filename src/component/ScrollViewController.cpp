#include "component/ScrollViewController.h"

#include "engine/core/Failure.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

#include <cmath>

namespace jade {
namespace {

/// A position is a float, so the very start of a page may read as a hair before or after it.
constexpr double positionNoise = 0.01;

} // namespace

ScrollViewController& ScrollViewController::create(Node& scrollView, Data data) {
    return scrollView.addComponent<ScrollViewController>(std::move(data));
}

void ScrollViewController::Awake() {
    ensure(itemSize() >= 1, "the items of {} take no room", node().path());
    view_ = node().get<ScrollView>();
    view_->setValueChanged(this, &ScrollViewController::onScrolled);
    viewSize_ = getSize()[data_.dir];
    pageItemTotal_ = std::max(1, static_cast<int>((viewSize_ + positionNoise) / itemSize()));
}

int ScrollViewController::calPageTotal(std::int64_t itemTotal) const {
    return static_cast<int>((itemTotal + pageItemTotal_ - 1) / pageItemTotal_);
}

void ScrollViewController::updateMaxPage() {
    maxPageIndex_ = calPageTotal(view_->content().childCount());
}

void ScrollViewController::goTo(int page) {
    pageIndex_ = heldPage(page);
    view_->inertia = false;
    view_->stopMovement();
    layOut(node());

    Node& content = view_->content();
    double offset = (pageIndex_ - 1) * pageSize();
    const bool restFits = content.childCount() * itemSize() - offset - data_.spacing <= viewSize_;
    if (restFits) offset = std::max(0.0, content.getSize()[data_.dir] - viewSize_);
    Vec2 position = content.anchoredPosition();
    position[data_.dir] = forward() * static_cast<float>(offset);
    content.setAnchoredPosition(position);
    data_.updatePageCb(pageIndex_);
}

// The page reached is the one in which the view's far edge lies, but a view that rests at the start of a page
// is on that page although a strip of the next one shows.
void ScrollViewController::onScrolled() {
    view_->inertia = true;
    const double nearEdge = forward() * view_->content().anchoredPosition()[data_.dir] + positionNoise;
    const double farEdge = nearEdge + viewSize_;
    const double restingFarEdge =
        std::floor(nearEdge / pageSize()) * pageSize() + viewSize_ + 2 * positionNoise;
    const int page =
        heldPage(std::floor(farEdge / pageSize()) + (std::floor(farEdge) > std::floor(restingFarEdge)));
    if (page == pageIndex_ || !data_.updatePageCb) return;
    pageIndex_ = page;
    data_.updatePageCb(page);
}

int ScrollViewController::heldPage(double page) const {
    return static_cast<int>(std::max(1.0, std::min<double>(page, maxPageIndex_)));
}

} // namespace jade
