// What a timer runs when it fires, and what a time observer runs when the clock moves. The clock's
// own callers mostly hand it a lambda of a word or two ([this], [this, number]) that copies as plain
// bytes: such a one is kept in the task itself, so it costs no std::function and moves as plain
// bytes; anything else is kept in a std::function.
#pragma once

#include <cstddef>
#include <cstring>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace platform {

template <typename... Args> class InPlaceTask {
public:
    static constexpr std::size_t IN_PLACE_BYTES = 2 * sizeof(void*);
    template <typename F>
    static constexpr bool
        fitsInPlace = std::is_trivially_copyable_v<F>&& std::is_trivially_destructible_v<F> &&
                      sizeof(F) <= IN_PLACE_BYTES &&
                      alignof(F) <= alignof(void*) && std::is_invocable_r_v<void, const F&, Args...>;

    InPlaceTask() = default;
    InPlaceTask(const InPlaceTask& other) : runInPlace_(other.runInPlace_)
    {
        if (runInPlace_ != nullptr)
            std::memcpy(bytes_, other.bytes_, IN_PLACE_BYTES);
        else
            callback_ = other.callback_;
    }
    InPlaceTask(InPlaceTask&& other) noexcept : runInPlace_(other.runInPlace_)
    {
        if (runInPlace_ != nullptr)
            std::memcpy(bytes_, other.bytes_, IN_PLACE_BYTES);
        else
            callback_ = std::move(other.callback_);
    }
    InPlaceTask& operator=(const InPlaceTask&) = delete;
    InPlaceTask& operator=(InPlaceTask&&) = delete;
    ~InPlaceTask() = default;

    template <typename F>
    requires fitsInPlace<F>
    void emplace(const F& task)
    {
        ::new (static_cast<void*>(bytes_)) F(task);
        runInPlace_ = &runInPlace<F>;
    }
    void assign(std::function<void(Args...)> callback)
    {
        runInPlace_ = nullptr;
        callback_ = std::move(callback);
    }
    // Lets go of what the task holds.
    void clear()
    {
        runInPlace_ = nullptr;
        if (callback_)
            callback_ = nullptr;
    }

    void operator()(Args... args) const
    {
        if (runInPlace_ != nullptr)
            runInPlace_(bytes_, args...);
        else
            callback_(args...);
    }

private:
    template <typename F> static void runInPlace(const void* bytes, Args... args)
    {
        (*std::launder(static_cast<const F*>(bytes)))(args...);
    }

    alignas(void*) unsigned char bytes_[IN_PLACE_BYTES] = {};
    void (*runInPlace_)(const void*, Args...) = nullptr;
    std::function<void(Args...)> callback_;
};

using TimerTask = InPlaceTask<>;

} // namespace platform
