// The record a room message carries: the fields var1 to var8, each absent, a text or a number.
#pragma once

#include <QString>

#include <array>
#include <optional>
#include <variant>

namespace tarvel {

class PayloadValue {
public:
    PayloadValue() = default;
    PayloadValue(const QString& text) : value_(text) {}
    PayloadValue(const char* text) : value_(QString::fromUtf8(text)) {}
    PayloadValue(double number) : value_(number) {}
    PayloadValue(int number) : value_(static_cast<double>(number)) {}

    bool isAbsent() const { return std::holds_alternative<std::monostate>(value_); }
    bool isText() const { return std::holds_alternative<QString>(value_); }
    bool isNumber() const { return std::holds_alternative<double>(value_); }

    // The text as sent; a number reads as its decimal text, an absent field as an empty text.
    QString text() const
    {
        if (const QString* stored = storedText())
            return *stored;
        return textOfNonText();
    }
    // The same text, read where it is stored when the field is a text; the text of a number or of
    // an absent field is made in `made`. For a listener that only compares or looks up the text.
    const QString& textIn(QString& made) const
    {
        if (const QString* stored = storedText())
            return *stored;
        made = textOfNonText();
        return made;
    }
    // A number as sent; a text is read as a whole number (digits with an optional minus sign),
    // and anything else, an absent field included, reads as `fallback`.
    int toInt(int fallback = 0) const;
    // Inline: the transcript and the table read the numbers of nearly every message.
    double number(double fallback = 0) const
    {
        if (const double* stored = storedNumber())
            return *stored;
        return numberOfNonNumber(fallback);
    }
    std::optional<QString> optionalText() const;
    // The text as stored when the field is a text, without a copy; null otherwise.
    const QString* storedText() const { return std::get_if<QString>(&value_); }
    // The number as stored when the field is a number; null otherwise.
    const double* storedNumber() const { return std::get_if<double>(&value_); }

    bool operator==(const PayloadValue& other) const = default;

private:
    QString textOfNonText() const;
    double numberOfNonNumber(double fallback) const;

    std::variant<std::monostate, QString, double> value_;
};

struct Payload {
    static constexpr int FIELD_COUNT = 8;
    std::array<PayloadValue, FIELD_COUNT> vars;

    // Fields are numbered as the messages name them: var(1) is var1.
    const PayloadValue& var(int n) const { return vars.at(static_cast<std::size_t>(n - 1)); }
    PayloadValue& var(int n) { return vars.at(static_cast<std::size_t>(n - 1)); }
    bool isEmpty() const;
};

struct RoomMessage {
    QString type;
    Payload data;
};

} // namespace tarvel
