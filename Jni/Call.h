// The one typed call of a static Java method, from any thread. The signature follows from the C++ types. With no
// virtual machine, no such class or method, or a method that throws, the caller gets its default answer.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace jni {

/// An argument or an answer. `std::monostate` stands for a null string, and for the answer of a void method.
using Value = std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string, std::vector<int>,
                           std::vector<std::string>>;

/// Where a call's class is looked up: through the app's class loader once one is set, else the thread's own search; or
/// through the app's class loader alone, so that no class is found before it is set.
enum class Loader { AppOrThread, AppOnly };

struct Call {
    std::string classPath;  ///< In slash form: "com/example/Helper".
    std::string method;
    std::string signature;
    std::vector<Value> arguments;
    Loader loader = Loader::AppOrThread;
};

/// Makes the call; nothing comes back when it could not be made or the method threw.
std::optional<Value> invoke(const Call& call);

/// Takes the Java side's place in a process that has none; see StandIn. An empty function ends that.
void setInterceptor(std::function<std::optional<Value>(const Call&)> interceptor);

namespace detail {

template <class T>
constexpr const char* typeCode() {
    if constexpr (std::is_void_v<T>) {
        return "V";
    } else if constexpr (std::is_same_v<T, bool>) {
        return "Z";
    } else if constexpr (std::is_same_v<T, int>) {
        return "I";
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return "J";
    } else if constexpr (std::is_same_v<T, float>) {
        return "F";
    } else if constexpr (std::is_same_v<T, double>) {
        return "D";
    } else if constexpr (std::is_same_v<T, std::vector<int>>) {
        return "[I";
    } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
        return "[Ljava/lang/String;";
    } else {
        static_assert(std::is_convertible_v<T, std::string_view>, "no Java type stands for this one");
        return "Ljava/lang/String;";
    }
}

template <class T>
Value toValue(const T& argument) {
    if constexpr (!std::is_convertible_v<T, std::string_view>) {
        return argument;
    } else if constexpr (std::is_pointer_v<T>) {
        return argument ? Value(std::string(argument)) : Value();
    } else {
        return std::string(argument);
    }
}

template <class Result, class... Arguments>
std::optional<Value> invoke(Loader loader, const char* classPath, const char* method, const Arguments&... arguments) {
    std::string signature = "(";
    ((signature += typeCode<Arguments>()), ...);
    signature.append(")").append(typeCode<Result>());
    return jni::invoke({classPath, method, std::move(signature), {toValue(arguments)...}, loader});
}

}  // namespace detail

/// Calls a method that answers bool, int, std::int64_t, float, double or std::string (null reads as empty).
/// Arguments are of those types too, or vectors of int or std::string; a null `const char*` goes as a null string.
template <class Result, class... Arguments>
Result callOrIn(Loader loader, Result fallback, const char* classPath, const char* method,
                const Arguments&... arguments) {
    const std::optional<Value> answer = detail::invoke<Result>(loader, classPath, method, arguments...);
    if (!answer) return fallback;
    return std::holds_alternative<std::monostate>(*answer) ? Result() : std::get<Result>(*answer);
}

/// The same with false, zero or the empty text as the default, and for void methods.
template <class Result = void, class... Arguments>
Result callIn(Loader loader, const char* classPath, const char* method, const Arguments&... arguments) {
    if constexpr (std::is_void_v<Result>) {
        detail::invoke<void>(loader, classPath, method, arguments...);
    } else {
        return callOrIn(loader, Result(), classPath, method, arguments...);
    }
}

template <class Result, class... Arguments>
Result callOr(Result fallback, const char* classPath, const char* method, const Arguments&... arguments) {
    return callOrIn(Loader::AppOrThread, std::move(fallback), classPath, method, arguments...);
}

/// `call<bool>(kBridge, "isReady")`.
template <class Result = void, class... Arguments>
Result call(const char* classPath, const char* method, const Arguments&... arguments) {
    return callIn<Result>(Loader::AppOrThread, classPath, method, arguments...);
}

}  // namespace jni
