// A list of at most N elements kept inside its owner, for the records that have a fixed most:
// a trick's four cards, a game's thirteen tricks, a game's two sides and a side's seats. Filling
// one never allocates, and a game's records stay where they are while it is played.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

namespace tarvel {

template <typename T, std::size_t N> class InlineList {
public:
    using value_type = T;
    using size_type = std::size_t;
    using iterator = T*;
    using const_iterator = const T*;
    using reference = T&;
    using const_reference = const T&;

    static constexpr size_type capacity() { return N; }

    bool empty() const { return size_ == 0; }
    size_type size() const { return size_; }
    bool full() const { return size_ == N; }

    // A full list keeps what it holds: nothing past its most belongs in the record.
    void push_back(const T& value)
    {
        if (!full())
            items_[size_++] = value;
    }
    void push_back(T&& value)
    {
        if (!full())
            items_[size_++] = std::move(value);
    }
    // What the list held is let go of, so that a record does not keep its old elements alive.
    void clear()
    {
        for (size_type i = 0; i < size_; ++i)
            items_[i] = T{};
        size_ = 0;
    }

    T* data() { return items_.data(); }
    const T* data() const { return items_.data(); }
    iterator begin() { return items_.data(); }
    iterator end() { return items_.data() + size_; }
    const_iterator begin() const { return items_.data(); }
    const_iterator end() const { return items_.data() + size_; }

    T& operator[](size_type i) { return items_[i]; }
    const T& operator[](size_type i) const { return items_[i]; }
    T& front() { return items_[0]; }
    const T& front() const { return items_[0]; }
    T& back() { return items_[size_ - 1]; }
    const T& back() const { return items_[size_ - 1]; }

    friend bool operator==(const InlineList& a, const InlineList& b)
    {
        return a.size_ == b.size_ && std::equal(a.begin(), a.end(), b.begin());
    }

private:
    std::array<T, N> items_{};
    size_type size_ = 0;
};

} // namespace tarvel
