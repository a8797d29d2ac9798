#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace platform {

class Component;

// The fixed argument an authored listener passes to its operation.
using OperationArgument = std::variant<std::monostate, int, float, bool, std::string>;

namespace operation_detail {

// The typed parameter an authored argument becomes. A flag left out reads as false, a whole number
// serves where a fractional one is asked for, and an optional parameter takes "no argument" too;
// any other mismatch leaves the operation unrun.
template <class T> struct Parameter;

template <> struct Parameter<bool> {
    static std::optional<bool> from(const OperationArgument& argument) {
        if (std::holds_alternative<std::monostate>(argument)) {
            return false;
        }
        const bool* flag = std::get_if<bool>(&argument);
        return flag ? std::optional<bool>(*flag) : std::nullopt;
    }
};

template <> struct Parameter<int> {
    static std::optional<int> from(const OperationArgument& argument) {
        const int* whole = std::get_if<int>(&argument);
        return whole ? std::optional<int>(*whole) : std::nullopt;
    }
};

template <> struct Parameter<float> {
    static std::optional<float> from(const OperationArgument& argument) {
        if (const float* number = std::get_if<float>(&argument)) {
            return *number;
        }
        if (const int* whole = std::get_if<int>(&argument)) {
            return static_cast<float>(*whole);
        }
        return std::nullopt;
    }
};

template <> struct Parameter<std::string> {
    static std::optional<std::string> from(const OperationArgument& argument) {
        const std::string* text = std::get_if<std::string>(&argument);
        return text ? std::optional<std::string>(*text) : std::nullopt;
    }
};

template <class T> struct Parameter<std::optional<T>> {
    static std::optional<std::optional<T>> from(const OperationArgument& argument) {
        if (std::holds_alternative<std::monostate>(argument)) {
            return std::optional<T>();
        }
        if (auto value = Parameter<T>::from(argument)) {
            return std::optional<T>(std::move(*value));
        }
        return std::nullopt;
    }
};

// The one parameter of an operation, void when it takes none: of a member function, or of a
// callable that takes the component first.
template <class F> struct MemberParameter;
template <class R, class K> struct MemberParameter<R (K::*)()> { using type = void; };
template <class R, class K> struct MemberParameter<R (K::*)() const> { using type = void; };
template <class R, class K, class A> struct MemberParameter<R (K::*)(A)> {
    using type = std::remove_cvref_t<A>;
};
template <class R, class K, class A> struct MemberParameter<R (K::*)(A) const> {
    using type = std::remove_cvref_t<A>;
};

template <class F> struct CallableParameter : CallableParameter<decltype(&F::operator())> {};
template <class R, class L, class C> struct CallableParameter<R (L::*)(C&) const> {
    using type = void;
};
template <class R, class L, class C, class A> struct CallableParameter<R (L::*)(C&, A) const> {
    using type = std::remove_cvref_t<A>;
};

template <class F>
using ParameterOf = typename std::conditional_t<std::is_member_function_pointer_v<F>,
                                                MemberParameter<F>, CallableParameter<F>>::type;

} // namespace operation_detail

// The operations of one component class that authored events and scheduled calls reach by name.
// Each entry binds a name to a member function (or a callable taking the component first) with
// no parameter or one bool, int, float, string or optional of those:
//
//   const platform::OperationTable& Tutorial::operations() const {
//       static const auto table = platform::OperationTable::of<Tutorial>(
//           {{"NextStep", &Tutorial::NextStep}, {"CloseTutorial", &Tutorial::CloseTutorial}});
//       return table;
//   }
class OperationTable {
public:
    // Runs the operation on the component; false when the argument does not fit its parameter.
    using Run = std::function<bool(Component&, const OperationArgument&)>;

    template <class C> struct Binding {
        std::string_view name;
        Run run;

        template <class F>
        Binding(std::string_view operationName, F operation)
            : name(operationName), run(bind(std::move(operation))) {}

    private:
        template <class F> static Run bind(F operation) {
            using Param = operation_detail::ParameterOf<F>;
            if constexpr (std::is_void_v<Param>) {
                return [operation](Component& component, const OperationArgument&) {
                    std::invoke(operation, static_cast<C&>(component));
                    return true;
                };
            } else {
                return [operation](Component& component, const OperationArgument& argument) {
                    auto value = operation_detail::Parameter<Param>::from(argument);
                    if (value) {
                        std::invoke(operation, static_cast<C&>(component), std::move(*value));
                    }
                    return value.has_value();
                };
            }
        }
    };

    OperationTable() = default;

    template <class C> static OperationTable of(std::initializer_list<Binding<C>> bindings) {
        return of<C>(OperationTable(), bindings);
    }
    // A class that adds to its base's operations; its own entries come first.
    template <class C>
    static OperationTable of(const OperationTable& inherited,
                             std::initializer_list<Binding<C>> bindings) {
        OperationTable table;
        for (const Binding<C>& binding : bindings) {
            table.entries_.push_back({binding.name, binding.run});
        }
        table.entries_.insert(table.entries_.end(), inherited.entries_.begin(),
                              inherited.entries_.end());
        return table;
    }

    // The operation with that name, or nothing.
    const Run* find(std::string_view name) const;

private:
    struct Entry {
        std::string_view name;
        Run run;
    };

    std::vector<Entry> entries_;
};

} // namespace platform
