/*
 * Keeps a client's objects in owned_, in the order they were finished, and finds them through
 * byType_. get() looks there first, then builds under a Construction guard and ends in adopt().
 * Which context is current is a pointer per thread, which Scope switches and puts back.
 */
#include "engine/core/Context.h"

#include "engine/core/Failure.h"
#include "engine/core/TypeName.h"

#include <algorithm>

namespace jade {
namespace {

thread_local Context* currentContext = nullptr;

} // namespace

Context::Context() {
    self_.context = this;
    makeCurrent();
}

Context::~Context() {
    Context* const previous = std::exchange(currentContext, this);
    // Emptied first, so that a find() during the teardown gives null and not a destroyed object.
    byType_.clear();
    while (!owned_.empty()) {
        // Taken out of the vector before it dies, so owned_ is in order while the destructor runs.
        const std::unique_ptr<Object> last = std::move(owned_.back());
        owned_.pop_back();
    }
    currentContext = previous == this ? nullptr : previous;
}

Context& Context::current() {
    ensure(currentContext, "there is no current context");
    return *currentContext;
}

Context* Context::currentOrNull() {
    return currentContext;
}

void Context::makeCurrent() {
    currentContext = this;
}

void* Context::lookUp(Key key) const {
    const auto found = byType_.find(key);
    return found == byType_.end() ? nullptr : found->second;
}

void Context::adopt(Key key, void* address, std::unique_ptr<Object> object) {
    // What a constructor asks for is adopted before the object itself, and so outlives it. A
    // replaced object also stays here until the context ends, which keeps references to it valid.
    owned_.push_back(std::move(object));
    byType_[key] = address;
}

void Context::throwMissing(const std::type_info& type) {
    fail("this client was given no {}", typeName(type));
}

Context::Scope::Scope(Context& context) : previous_(currentContext ? &currentContext->self_ : nullptr) {
    context.makeCurrent();
}

Context::Scope::~Scope() {
    currentContext = previous_ ? static_cast<Self&>(*previous_).context : nullptr;
}

Context::Construction::Construction(Context& context, Key key, const std::type_info& type)
    : context_(context) {
    // Failing before the push matters: the destructor of a guard that was never completed doesn't
    // run, so nothing would pop the key.
    if (std::ranges::count(context.underConstruction_, key) > 0)
        fail("{} is needed by its own constructor", typeName(type));
    context.underConstruction_.push_back(key);
}

Context::Construction::~Construction() {
    context_.underConstruction_.pop_back();
}

} // namespace jade
