#include "wire/RawBlocks.h"

#include "engine/core/Context.h"
#include "wire/Forms.h"

#include <algorithm>

namespace jade {

struct RawBlocks::Storage {
    ByteBuffer bytes; ///< Each block follows one byte that holds its length.
    std::size_t count = 0;
    Ref<Pool> pool;
};

/// A stack, so that the memory handed out is the one most lately used.
class RawBlocks::Pool : public Singleton<Pool> {
public:
    std::shared_ptr<Storage> pop() {
        if (free_.empty()) return std::make_shared<Storage>(Storage{.pool = this});
        auto storage = std::move(free_.back());
        free_.pop_back();
        return storage;
    }

    void readSpcharPush(std::shared_ptr<Storage> storage) {
        storage->bytes.clear();
        storage->count = 0;
        free_.push_back(std::move(storage));
    }

private:
    std::vector<std::shared_ptr<Storage>> free_;
};

RawBlocks::RawBlocks(std::initializer_list<ByteBuffer> blocks) {
    for (const ByteBuffer& block : blocks) add(block);
}

RawBlocks& RawBlocks::operator=(RawBlocks other) noexcept {
    storage_.swap(other.storage_);
    return *this;
}

RawBlocks::~RawBlocks() {
    if (storage_.use_count() != 1) return;
    if (Pool* pool = storage_->pool.get()) pool->readSpcharPush(std::move(storage_));
}

void RawBlocks::add(ByteView block) {
    if (block.size() >> wire::rawLengthBits)
        throw wire::CodecError(fmt::format("{} bytes do not fit a raw block", block.size()));
    Storage& storage = own();
    storage.bytes.push_back(static_cast<std::uint8_t>(block.size()));
    storage.bytes.insert(storage.bytes.end(), block.begin(), block.end());
    ++storage.count;
}

void RawBlocks::append(RawBlocks more) {
    if (empty()) return storage_.swap(more.storage_);
    for (const ByteView block : more) add(block);
}

std::size_t RawBlocks::size() const {
    return storage_ ? storage_->count : 0;
}

bool RawBlocks::operator==(const RawBlocks& other) const {
    return std::ranges::equal(bytes(), other.bytes());
}

ByteView RawBlocks::bytes() const {
    return storage_ ? ByteView(storage_->bytes) : ByteView();
}

RawBlocks::Storage& RawBlocks::own() {
    if (storage_.use_count() == 1) return *storage_;
    // A tool may have no context, and then does without the pool.
    auto fresh = Context::currentOrNull() ? Pool::instance().pop() : std::make_shared<Storage>();
    if (storage_) {
        fresh->bytes = storage_->bytes;
        fresh->count = storage_->count;
    }
    storage_ = std::move(fresh);
    return *storage_;
}

} // namespace jade
