// Where a step of a scenario was written, so that its failure points there. It stands in for std::source_location,
// which Clang 14 cannot build with this standard library; the builtins, as default arguments, name the call site.
#pragma once

namespace test {

class Caller {
public:
    static constexpr Caller current(const char* file = __builtin_FILE(), unsigned line = __builtin_LINE()) {
        return Caller(file, line);
    }

    constexpr const char* file_name() const { return m_File; }
    constexpr unsigned line() const { return m_Line; }

private:
    constexpr Caller(const char* file, unsigned line) : m_File(file), m_Line(line) {}

    const char* m_File;
    unsigned m_Line;
};

}  // namespace test
