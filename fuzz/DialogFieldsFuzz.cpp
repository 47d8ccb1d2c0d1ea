// The dialog fields' exchange: an integer field with a range and a text field
// with a length, as the dialogs validate them, against the framework's rules.
#include <QApplication>
#include <QDialog>
#include <QLineEdit>

#include <cctype>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "FuzzFile.h"
#include "platform/DataExchange.h"
#include "platform/Modal.h"

namespace {

// Records the refusals instead of showing them.
class QuietDriver final : public platform::ModalDriver {
public:
    int MessageBox(const platform::MessageBoxRequest& request) override
    {
        messages.push_back(request.text);
        return 1;
    }
    std::optional<QString> OpenFile(const platform::FileDialogRequest&) override { return std::nullopt; }
    int RunDialog(QDialog&) override { return 2; }
    QStringList messages;
};

// Blanks, an optional sign, decimal digits, blanks, within int: the rule the
// framework applies to an integer field, on the UTF-16 text.
std::optional<long long> ReferenceInt(const QString& text)
{
    const QString t = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+'))
        negative = t[i++] == u'-';
    if (i == t.size())
        return std::nullopt;
    long long v = 0;
    for (; i < t.size(); ++i) {
        if (t[i] < u'0' || t[i] > u'9')
            return std::nullopt;
        v = v * 10 + (t[i].unicode() - u'0');
        if (v > 1LL << 40)
            return std::nullopt;
    }
    v = negative ? -v : v;
    if (v < INT_MIN || v > INT_MAX)
        return std::nullopt;
    return v;
}

QApplication* g_app = nullptr;
QuietDriver* g_driver = nullptr;
QDialog* g_dialog = nullptr;
QLineEdit* g_number = nullptr;
QLineEdit* g_name = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    g_app = new QApplication(*argc, *argv);
    g_driver = new QuietDriver;
    platform::Modal::SetDriver(g_driver);
    g_dialog = new QDialog;
    g_number = new QLineEdit(g_dialog);
    g_number->setObjectName(QStringLiteral("1098"));
    g_name = new QLineEdit(g_dialog);
    g_name->setObjectName(QStringLiteral("1096"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    // The first byte picks the range's bounds, the rest is the typed text.
    if (size == 0)
        return 0;
    const int low = static_cast<int>(data[0] % 8) - 2, high = low + static_cast<int>(data[0] >> 4);
    const QString typed = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    g_driver->messages.clear();

    int parsed = INT_MIN;
    FUZZ_CHECK(platform::ParseInt(typed, parsed) == ReferenceInt(typed).has_value());
    if (const auto expected = ReferenceInt(typed))
        FUZZ_CHECK(parsed == *expected);

    g_number->setText(typed);
    int value = 12345;
    {
        platform::DataExchange dx(*g_dialog, true);
        dx.Text(1098, value);
        dx.MinMaxInt(value, low, high);
        const auto expected = ReferenceInt(g_number->text());
        const bool inRange = expected && *expected >= low && *expected <= high;
        FUZZ_CHECK(dx.Failed() == !inRange);
        FUZZ_CHECK(g_driver->messages.size() == (inRange ? 0 : 1));
        if (!expected) {
            FUZZ_CHECK(value == 12345 && g_driver->messages[0] == platform::IntegerMessage());
        } else {
            FUZZ_CHECK(value == *expected);
            if (!inRange)
                FUZZ_CHECK(g_driver->messages[0] == platform::IntegerRangeMessage(low, high));
        }
    }

    g_driver->messages.clear();
    const int limit = 25;
    {
        // Loading sets the field's limit; a longer text typed is cut by it.
        QString name = typed;
        platform::DataExchange load(*g_dialog, false);
        load.Text(1096, name);
        load.MaxChars(name, limit);
        FUZZ_CHECK(g_name->maxLength() == limit);
    }
    g_name->setMaxLength(32767);
    g_name->setText(typed);
    QString name;
    platform::DataExchange save(*g_dialog, true);
    save.Text(1096, name);
    save.MaxChars(name, limit);
    FUZZ_CHECK(name == g_name->text());
    FUZZ_CHECK(save.Failed() == (name.size() > limit));
    if (save.Failed())
        FUZZ_CHECK(g_driver->messages.size() == 1 && g_driver->messages[0] == platform::MaxCharsMessage(limit));
    return 0;
}
