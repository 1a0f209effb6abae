// Converts between the game's UTF-8 and Java's strings. JNI's own "UTF" functions would garble every character
// beyond U+FFFF, such as the emoji in a nickname, and may abort on bytes that are not UTF-8.
#pragma once

#include <jni.h>

#include <string>
#include <string_view>

// A local reference.
jstring ToJavaString(JNIEnv* env, std::string_view text);
// Null reads as empty.
std::string FromJavaString(JNIEnv* env, jstring text);
