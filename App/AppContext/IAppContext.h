#pragma once

#include "App/AppContext/EventHandlerList.h"

#include <boost/any.hpp>

#include <list>
#include <memory>
#include <typeinfo>

// Default visibility for the context templates and for the manager interfaces
// they are instantiated over: an instance is exported only when every type in
// it is, and a forward declaration is hidden unless it says otherwise.
#define ORVANE_CONTEXT_VISIBLE __attribute__((visibility("default")))

namespace Orvane::App {

/// Told when the manager of one interface is replaced: the new manager first,
/// the previous one second. The destructor does not unregister the observer;
/// each observer unregisters itself before it goes.
template <typename T>
class ORVANE_CONTEXT_VISIBLE TAppContextObserver
{
public:
    virtual ~TAppContextObserver() = default;
    virtual void OnContextChanged(const std::shared_ptr<T>& newManager, const std::shared_ptr<T>& oldManager) = 0;
};

/// One observer for every interface of a list, with one observer base per
/// interface in list order.
template <typename... Ms>
class ORVANE_CONTEXT_VISIBLE TAppContextObservers;

template <typename M>
class ORVANE_CONTEXT_VISIBLE TAppContextObservers<M> : public TAppContextObserver<M>
{
public:
    ~TAppContextObservers() override = default;
};

template <typename M, typename M2, typename... Rest>
class ORVANE_CONTEXT_VISIBLE TAppContextObservers<M, M2, Rest...> : public TAppContextObserver<M>,
                                                                    public TAppContextObservers<M2, Rest...>
{
public:
    using TAppContextObserver<M>::OnContextChanged;
    using TAppContextObservers<M2, Rest...>::OnContextChanged;
    ~TAppContextObservers() override = default;
};

/// A registry of managers: one std::shared_ptr per interface of the list,
/// found by its exact interface type.
/// @code
/// class Managers : public App::IAppContext<IFoo, IBar> { ... };
/// managers.SetContext<IFoo>(std::make_shared<Foo>()); // observers hear (new, old)
/// std::shared_ptr<IFoo> foo = managers.GetContext<IFoo>(); // empty when none
/// @endcode
/// An entry is the entry of T when it holds exactly a std::shared_ptr<T> (a base
/// or derived interface is another type). Types are compared by the standard
/// type record, which the C++ runtime compares by name, so an entry stored by
/// one library is found by another.
///
/// The manager list takes no lock: lookups may run together, a store must run
/// alone. The observer list has its own locks (Core::EventHandlerList).
template <typename... Ms>
class ORVANE_CONTEXT_VISIBLE IAppContext : public Core::EventPublisher<TAppContextObservers<Ms...>>
{
public:
    using Observer = TAppContextObservers<Ms...>;

    IAppContext(const IAppContext&) = delete;
    IAppContext& operator=(const IAppContext&) = delete;

    void RegisterEventHandler(Observer* observer) override;
    void UnregisterEventHandler(Observer* observer) override;

    /// The stored manager of T, or an empty pointer.
    template <typename T>
    std::shared_ptr<T> GetContext() const
    {
        const boost::any* entry = Find<T>();
        return entry ? *boost::unsafe_any_cast<std::shared_ptr<T>>(entry) : std::shared_ptr<T>();
    }

    /// Whether T has an entry, also one holding an empty pointer.
    template <typename T>
    bool HasContext() const
    {
        return Find<T>() != nullptr;
    }

    /// Appends an entry for T unless T has one already.
    template <typename T>
    void AddContext(const std::shared_ptr<T>& manager)
    {
        if (!HasContext<T>())
            m_contexts.emplace_back(manager);
    }

    /// Replaces the manager of T and tells every observer (new, old) before it
    /// returns; storing the object already stored (two empty pointers count as
    /// the same) changes nothing and tells nobody. The replaced entry moves to
    /// the end of the list. The old manager is released only after the last
    /// observer returned.
    template <typename T>
    void SetContext(const std::shared_ptr<T>& manager)
    {
        std::shared_ptr<T> old = GetContext<T>();
        if (old.get() == manager.get())
            return;
        for (auto it = m_contexts.begin(); it != m_contexts.end(); ++it) {
            if (IsEntryOf<T>(*it)) {
                m_contexts.erase(it);
                break;
            }
        }
        AddContext<T>(manager);
        m_handlers.NotifyAll([&manager, &old](Observer* observer) {
            static_cast<TAppContextObserver<T>*>(observer)->OnContextChanged(manager, old);
        });
    }

    /// Looks every interface up in list order; reports nothing.
    void verifyAllManagersSet() const;

protected:
    IAppContext();
    explicit IAppContext(const std::shared_ptr<Ms>&... managers);
    // The observers go first, untold; then the entries, front to back.
    ~IAppContext() override;

private:
    template <typename T>
    static bool IsEntryOf(const boost::any& entry)
    {
        return entry.type() == typeid(std::shared_ptr<T>);
    }

    template <typename T>
    const boost::any* Find() const
    {
        for (const boost::any& entry : m_contexts)
            if (IsEntryOf<T>(entry))
                return &entry;
        return nullptr;
    }

    // Declared in this order so that destruction releases the observers first.
    std::list<boost::any> m_contexts;
    Core::EventHandlerList<Observer, Core::SyncExecutePolicy> m_handlers;
};

// Defined outside the class so that a library that instantiates a context
// explicitly exports these members (members defined in the class are inline,
// and inline members stay hidden in every library).
template <typename... Ms>
IAppContext<Ms...>::IAppContext() = default;

template <typename... Ms>
IAppContext<Ms...>::IAppContext(const std::shared_ptr<Ms>&... managers)
{
    (AddContext<Ms>(managers), ...);
}

template <typename... Ms>
IAppContext<Ms...>::~IAppContext() = default;

template <typename... Ms>
void IAppContext<Ms...>::RegisterEventHandler(Observer* observer)
{
    m_handlers.RegisterEventHandler(observer);
}

template <typename... Ms>
void IAppContext<Ms...>::UnregisterEventHandler(Observer* observer)
{
    m_handlers.UnregisterEventHandler(observer);
}

template <typename... Ms>
void IAppContext<Ms...>::verifyAllManagersSet() const
{
    ((void)GetContext<Ms>(), ...);
}

} // namespace Orvane::App
