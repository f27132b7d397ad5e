// What a timer runs when it fires. The clock's own callers mostly hand it a lambda of a word or
// two ([this], [this, number]) that copies as plain bytes: such a one is kept in the task itself,
// so scheduling it costs no std::function; anything else is kept in a std::function.
#pragma once

#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace platform {

class TimerTask {
public:
    static constexpr std::size_t IN_PLACE_BYTES = 2 * sizeof(void*);
    template <typename F>
    static constexpr bool fitsInPlace = std::is_trivially_copyable_v<F> && std::is_trivially_destructible_v<F> &&
                                        sizeof(F) <= IN_PLACE_BYTES && alignof(F) <= alignof(void*) &&
                                        std::is_invocable_r_v<void, const F&>;

    template <typename F>
        requires fitsInPlace<F>
    void emplace(const F& task)
    {
        ::new (static_cast<void*>(bytes_)) F(task);
        runInPlace_ = &runInPlace<F>;
    }
    void assign(std::function<void()> callback)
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

    void operator()() const
    {
        if (runInPlace_ != nullptr)
            runInPlace_(bytes_);
        else
            callback_();
    }

private:
    template <typename F> static void runInPlace(const void* bytes)
    {
        (*std::launder(static_cast<const F*>(bytes)))();
    }

    alignas(void*) unsigned char bytes_[IN_PLACE_BYTES] = {};
    void (*runInPlace_)(const void*) = nullptr;
    std::function<void()> callback_;
};

} // namespace platform
