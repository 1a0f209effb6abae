// How a row type tells its fields, in the order and with the widths that they have in its chart file.
//
// Each row type has one `void ListFields(RowFields&, Row&)`. The loader walks that list to fill a row, and
// ChartLayout walks it to learn where the fields lie.
#pragma once

#include <string>
#include <vector>

enum class FieldType { U8, I8, U16, I16, I32, Float, Text };

constexpr int WidthOf(FieldType type) {
    switch (type) {
        case FieldType::U8:
        case FieldType::I8: return 1;
        case FieldType::U16:
        case FieldType::I16: return 2;
        default: return 4;
    }
}

// "price"; "skillId2" for the second of an array; "reward2.count" for a member of it.
struct FieldName {
    FieldName(const char* stem, int number = 0, const char* member = nullptr)
        : stem(stem), number(number), member(member) {}

    std::string ToString() const;

    const char* stem;
    int number;
    const char* member;
};

class RowFields {
public:
    virtual void Integer(FieldName name, FieldType type, int& value) = 0;
    virtual void Float(FieldName name, float& value) = 0;
    virtual void Text(FieldName name, std::string& value) = 0;
    // Bytes of the file that the game has no use for.
    virtual void Spare(int width) = 0;

protected:
    ~RowFields() = default;
};

// Where the fields of one row type lie in a row of its chart file.
class ChartLayout final : public RowFields {
public:
    struct Field {
        // Empty for spare bytes.
        std::string name;
        FieldType type;
        int offset;
    };

    const std::vector<Field>& Fields() const { return m_Fields; }
    int Width() const { return m_nWidth; }

private:
    void Integer(FieldName name, FieldType type, int&) override { Add(name.ToString(), type); }
    void Float(FieldName name, float&) override { Add(name.ToString(), FieldType::Float); }
    void Text(FieldName name, std::string&) override { Add(name.ToString(), FieldType::Text); }
    void Spare(int width) override;

    void Add(std::string name, FieldType type);

    std::vector<Field> m_Fields;
    int m_nWidth = 0;
};
