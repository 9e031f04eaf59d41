#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace zorbel {

/// A callable with an identity, so the same handler can be added and later removed again.
///
/// Two delegates are equal when they call the same function on the same object:
/// `Delegate<float>::From<&Hud::OnCoins>(hud)` twice gives equal delegates. A delegate made from a lambda is
/// equal only to its own copies, so keep the delegate you added if you want to remove it.
template <typename... Args>
class Delegate {
public:
    using Thunk = void (*)(void*, Args...);

    Delegate() = default;

    /// Wraps a lambda or any other callable object; equal only to copies of itself.
    template <typename F, typename = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Delegate> &&
                                                      std::is_invocable_v<std::decay_t<F>&, Args...>>>
    Delegate(F&& callable) { // NOLINT: implicit on purpose, handlers are written inline
        using Fn = std::decay_t<F>;
        auto state = std::make_shared<Fn>(std::forward<F>(callable));
        m_target = state.get();
        m_state = std::move(state);
        m_thunk = [](void* target, Args... args) {
            (*static_cast<Fn*>(target))(std::forward<Args>(args)...);
        };
    }

    /// Calls `(object->*Method)(args...)`.
    template <auto Method, typename C>
    static Delegate From(C* object) {
        Delegate d;
        d.m_target = const_cast<void*>(static_cast<const void*>(object));
        d.m_thunk = [](void* target, Args... args) {
            (static_cast<C*>(target)->*Method)(std::forward<Args>(args)...);
        };
        return d;
    }

    /// Calls a free or static function.
    template <auto Function>
    static Delegate From() {
        Delegate d;
        d.m_thunk = [](void*, Args... args) { Function(std::forward<Args>(args)...); };
        return d;
    }

    void operator()(Args... args) const { m_thunk(m_target, std::forward<Args>(args)...); }
    explicit operator bool() const { return m_thunk != nullptr; }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        return a.m_thunk == b.m_thunk && a.m_target == b.m_target;
    }

private:
    void* m_target = nullptr;
    Thunk m_thunk = nullptr;
    std::shared_ptr<void> m_state; // owns a wrapped lambda
};

/// Undoes one registration (an event handler, a bus handler, a callback) when it goes out of scope or is
/// reset; moving it hands the duty on. What it registered with is watched weakly: if that has already gone
/// (its engine ended, its event was destroyed), going out of scope does nothing. Components keep theirs with
/// Component::Keep, which ends them right after OnDestroy.
class Subscription {
public:
    Subscription() = default;
    /// `undo` runs once, when the subscription ends; it must itself check that its target still exists.
    explicit Subscription(std::function<void()> undo) : m_undo(std::move(undo)) {}
    Subscription(Subscription&& other) noexcept : m_undo(std::exchange(other.m_undo, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            m_undo = std::exchange(other.m_undo, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    /// Ends the subscription now.
    void Reset() {
        if (auto undo = std::exchange(m_undo, nullptr)) undo();
    }
    /// Still subscribed.
    explicit operator bool() const { return static_cast<bool>(m_undo); }

private:
    std::function<void()> m_undo;
};

/// A multicast callback: handlers run in the order they were added.
///
/// An invocation works on the handler list as it was when it began, so handlers may add or remove handlers
/// (their own event's too); such changes count from the next invocation. Adding the same handler twice makes
/// it run twice; Remove takes out the most recently added occurrence.
template <typename... Args>
class Event {
public:
    using Handler = Delegate<Args...>;

    Event() = default;
    // A copy gets the handlers but not the subscriptions' watch: those belong to the original.
    Event(const Event& other) : m_handlers(other.m_handlers) {}
    Event& operator=(const Event& other) {
        m_handlers = other.m_handlers;
        return *this;
    }
    ~Event() = default;

    /// Adds a handler and hands back the subscription that removes it again when it ends.
    [[nodiscard]] Subscription Subscribe(Handler handler) {
        if (!handler) return {};
        Add(handler);
        if (!m_alive) m_alive = std::make_shared<char>(0);
        return Subscription(
            [event = this, alive = std::weak_ptr<char>(m_alive), handler = std::move(handler)] {
                if (!alive.expired()) event->Remove(handler);
            });
    }

    /// Adds a handler; an empty one is ignored (it would have nothing to call).
    void Add(Handler handler) {
        if (!handler) return;
        auto next = m_handlers ? std::make_shared<List>(*m_handlers) : std::make_shared<List>();
        next->push_back(std::move(handler));
        m_handlers = std::move(next);
    }

    /// Removes the last occurrence of the handler; false when it was not there.
    bool Remove(const Handler& handler) {
        if (!m_handlers) return false;
        for (std::size_t i = m_handlers->size(); i-- > 0;) {
            if ((*m_handlers)[i] == handler) {
                auto next = std::make_shared<List>(*m_handlers);
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                m_handlers = next->empty() ? nullptr : std::move(next);
                return true;
            }
        }
        return false;
    }

    bool Contains(const Handler& handler) const {
        if (!m_handlers) return false;
        for (const auto& h : *m_handlers)
            if (h == handler) return true;
        return false;
    }

    void Clear() { m_handlers.reset(); }
    bool Empty() const { return !m_handlers; }
    std::size_t Count() const { return m_handlers ? m_handlers->size() : 0; }

    void Invoke(Args... args) const {
        if (!m_handlers) return;
        std::shared_ptr<const List> snapshot = m_handlers; // keeps the list alive if a handler edits it
        for (const auto& h : *snapshot)
            h(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

    Event& operator+=(Handler handler) {
        Add(std::move(handler));
        return *this;
    }
    Event& operator-=(const Handler& handler) {
        Remove(handler);
        return *this;
    }

private:
    using List = std::vector<Handler>;
    std::shared_ptr<List> m_handlers; // copy-on-write; null when there are no handlers
    std::shared_ptr<char> m_alive;    // watched by this event's subscriptions; made with the first one
};

} // namespace zorbel
