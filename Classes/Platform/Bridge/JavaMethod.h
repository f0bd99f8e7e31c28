// A static method of the Java class QNJni, called like a plain function. Its JNI signature follows from its C++ one.
// With no Java side, or no such method, it answers false, 0 or "".
#pragma once

#include <string>

#include "Jni/Call.h"

inline constexpr const char* kBridgeClass = "com/lumora/kelbra/template/QNJni";

/// A text argument that reaches Java as "" when it is null. A plain `const char*` argument stays null.
struct JavaText : std::string {
    JavaText(const char* text) : std::string(text ? text : "") {}
    JavaText(const std::string& text) : std::string(text) {}
};

template <class Signature>
struct JavaMethod;

template <class Result, class... Arguments>
struct JavaMethod<Result(Arguments...)> {
    const char* name;

    Result operator()(Arguments... arguments) const { return jni::call<Result>(kBridgeClass, name, arguments...); }
};
