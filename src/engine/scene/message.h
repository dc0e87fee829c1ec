#pragma once

#include <concepts>
#include <string_view>
#include <type_traits>

namespace scrimo {

class Component;

/// A call by name, for senders that do not know who listens. It carries nothing, a number or a component.
/// A receiver lists what it answers to:
///
///     void OnMessage(const Message& message) override {
///         message.Route("SetDamage", *this, &Bolt::SetDamage);
///         message.Route("Launch", *this, &Bolt::Launch);
///     }
class Message {
public:
    explicit Message(std::string_view name) : name_(name) {}
    Message(std::string_view name, float number) : name_(name), number_(number) {}
    Message(std::string_view name, Component& subject) : name_(name), subject_(&subject) {}

    /// Calls the method if this is the message of that name. The method takes nothing, a float, or a reference to
    /// a component; in the last case it is called only when the message carries one of that type.
    template <class Receiver, class Method> void Route(std::string_view name, Receiver& receiver, Method method) const {
        if (name == name_) {
            Deliver(receiver, method);
        }
    }

private:
    template <class Receiver, class Base> void Deliver(Receiver& receiver, void (Base::*method)()) const {
        (receiver.*method)();
    }

    template <class Receiver, class Base> void Deliver(Receiver& receiver, void (Base::*method)(float)) const {
        (receiver.*method)(number_);
    }

    template <class Receiver, class Base, class Subject>
    void Deliver(Receiver& receiver, void (Base::*method)(Subject&)) const {
        if (auto* subject = dynamic_cast<Subject*>(subject_)) {
            (receiver.*method)(*subject);
        }
    }

    std::string_view name_;
    float number_ = 0;
    Component* subject_ = nullptr;
};

} // namespace scrimo
