#pragma once

#include "engine/net/Bytes.h"

#include <initializer_list>
#include <iterator>
#include <memory>

namespace jade {

/// A list of raw blocks, such as the object records of a tick: `for (ByteView record : blocks)`.
///
/// It behaves as a value and is made to be kept. Copies share their memory until one of them changes, an
/// empty list has none, and the last holder gives it back to the context's pool. So once the pool is warm,
/// receiving, keeping, joining and dropping ticks allocates nothing.
class RawBlocks {
public:
    class Iterator {
    public:
        using value_type = ByteView;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(const std::uint8_t* length) : length_(length) {}

        ByteView operator*() const { return {length_ + 1, *length_}; }
        Iterator& operator++() {
            length_ += 1 + *length_;
            return *this;
        }
        Iterator operator++(int) {
            const Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator&) const = default;

    private:
        const std::uint8_t* length_ = nullptr;
    };

    RawBlocks() = default;
    RawBlocks(std::initializer_list<ByteBuffer> blocks);
    RawBlocks(const RawBlocks&) = default;
    RawBlocks(RawBlocks&&) = default;
    RawBlocks& operator=(RawBlocks other) noexcept;
    ~RawBlocks();

    /// Throws for a block of more than 255 bytes.
    void add(ByteView block);
    /// Adds all blocks of another list.
    void append(RawBlocks more);
    void clear() { *this = RawBlocks(); }

    std::size_t size() const;
    bool empty() const { return !storage_; }
    Iterator begin() const { return Iterator(bytes().data()); }
    Iterator end() const { return Iterator(bytes().data() + bytes().size()); }

    bool operator==(const RawBlocks& other) const;

private:
    struct Storage;
    class Pool;

    ByteView bytes() const;
    /// The storage, made this list's alone.
    Storage& own();

    std::shared_ptr<Storage> storage_;
};

} // namespace jade
