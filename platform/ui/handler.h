#pragma once
// An event procedure of a control: a function kept on the heap only once one is set. A form's controls carry
// thirteen events each and most set none, so an empty one is a pointer rather than a whole function object
// (a map of Japan holds hundreds of labels).
#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace platform::ui {

template <class Signature> class Handler;

template <class R, class... Args> class Handler<R(Args...)> {
  public:
    using Function = std::function<R(Args...)>;

    Handler() = default;
    Handler(std::nullptr_t) {}
    template <class F>
        requires(!std::same_as<std::remove_cvref_t<F>, Handler> && std::constructible_from<Function, F>)
    Handler(F&& f) {
        set(Function(std::forward<F>(f)));
    }
    Handler(const Handler& other) : f_(other.f_ ? std::make_unique<Function>(*other.f_) : nullptr) {}
    Handler(Handler&&) noexcept = default;
    Handler& operator=(const Handler& other) {
        if (this != &other)
            f_ = other.f_ ? std::make_unique<Function>(*other.f_) : nullptr;
        return *this;
    }
    Handler& operator=(Handler&&) noexcept = default;
    Handler& operator=(std::nullptr_t) {
        f_.reset();
        return *this;
    }
    template <class F>
        requires(!std::same_as<std::remove_cvref_t<F>, Handler> && std::constructible_from<Function, F>)
    Handler& operator=(F&& f) {
        set(Function(std::forward<F>(f)));
        return *this;
    }

    explicit operator bool() const { return f_ != nullptr; }
    // Calling an empty one throws, as an empty function does.
    R operator()(Args... args) const {
        if (!f_)
            throw std::bad_function_call();
        return (*f_)(std::forward<Args>(args)...);
    }

  private:
    void set(Function f) {
        if (f)
            f_ = std::make_unique<Function>(std::move(f));
        else
            f_.reset();
    }
    std::unique_ptr<Function> f_;
};

} // namespace platform::ui
