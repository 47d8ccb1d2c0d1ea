/*
 * Moves values between a dialog's controls and variables, in the direction set by
 * m_bSaveAndValidate: true reads the controls, false fills them. A transfer first calls Prepare,
 * which finds the control and remembers it, so MinMaxInt or MaxChars must directly follow the
 * transfer it checks. The first failure shows a message, puts the focus back on that control and
 * sets m_bFailed, after which later calls change neither controls nor variables.
 */
#include "platform/DataExchange.h"
#include "platform/DialogBuilder.h"
#include "platform/Modal.h"
#include "platform/QtTranslations.h"
#include <QAbstractButton>
#include <QDebug>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <climits>

namespace platform {

namespace {

// The framework's refusals speak the language Qt's own texts were given.
bool Russian() { return FrameworkLanguage() == QLatin1String("ru"); }

}  // namespace

QString IntegerMessage()
{
    return Russian() ? QStringLiteral("Введите целое число.") : QStringLiteral("Please enter an integer.");
}

QString IntegerRangeMessage(int minValue, int maxValue)
{
    return (Russian() ? QStringLiteral("Введите целое число от %1 до %2.")
                      : QStringLiteral("Please enter an integer between %1 and %2."))
        .arg(minValue)
        .arg(maxValue);
}

QString MaxCharsMessage(int maxChars)
{
    return (Russian() ? QStringLiteral("Введите не более %1 символов.")
                      : QStringLiteral("Please enter no more than %1 characters."))
        .arg(maxChars);
}

// Writes value only on success: " -12 " gives -12, while an empty text, "+" and "1 2" return
// false.
bool ParseInt(const QString& text, int& value)
{
    const QString t = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+'))) {
        negative = t[i] == QLatin1Char('-');
        ++i;
    }
    if (i == t.size())
        return false;
    long long v = 0;
    for (; i < t.size(); ++i) {
        const QChar ch = t[i];
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return false;
        v = v * 10 + (ch.unicode() - '0');
        // Lets 2147483648 through, because with a minus sign it is INT_MIN; without one the range
        // check below refuses it. Stopping here also keeps a long run of digits from overflowing
        // v.
        if (v > static_cast<long long>(INT_MAX) + 1)
            return false;
    }
    if (negative)
        v = -v;
    if (v < INT_MIN || v > INT_MAX)
        return false;
    value = static_cast<int>(v);
    return true;
}

DataExchange::DataExchange(QWidget& dialog, bool saveAndValidate)
    : m_dialog(dialog), m_bSaveAndValidate(saveAndValidate)
{
}

QWidget* DataExchange::Prepare(int id)
{
    if (m_bFailed)
        return nullptr;
    QWidget* control = FindControl(m_dialog, id);
    // A missing control is logged but does not set m_bFailed, so the exchange goes on with the
    // controls after it.
    if (control == nullptr)
        qWarning("DataExchange: no control %d", id);
    m_lastControl = control;
    return control;
}

void DataExchange::Text(int id, QString& value)
{
    QWidget* control = Prepare(id);
    if (control == nullptr)
        return;
    if (m_bSaveAndValidate)
        value = ControlText(*control);
    else
        SetControlText(*control, value);
}

void DataExchange::Text(int id, int& value)
{
    QWidget* control = Prepare(id);
    if (control == nullptr)
        return;
    if (!m_bSaveAndValidate) {
        SetControlText(*control, QString::number(value));
        return;
    }
    int parsed = 0;
    if (!ParseInt(ControlText(*control), parsed)) {
        Fail(IntegerMessage());
        return;
    }
    value = parsed;
}

void DataExchange::Check(int id, int& value)
{
    auto* button = qobject_cast<QAbstractButton*>(Prepare(id));
    if (button == nullptr)
        return;
    if (m_bSaveAndValidate)
        value = button->isChecked() ? 1 : 0;
    else
        button->setChecked(value != 0);
}

void DataExchange::Radio(int firstId, int& index)
{
    QWidget* first = Prepare(firstId);
    if (first == nullptr)
        return;
    // The group runs from the first button through the radio buttons that follow it.
    const QObjectList& children = m_dialog.children();
    // Children normally stand in order of creation, so the buttons of a group must be created one
    // after another for their indexes to be right.
    qsizetype at = children.indexOf(first);
    QList<QAbstractButton*> group;
    for (; at < children.size(); ++at) {
        auto* b = qobject_cast<QAbstractButton*>(children[at]);
        // Buttons outside any QButtonGroup all have a null group and so count as one run; another
        // kind of widget between them ends it.
        if (b == nullptr || !b->inherits("QRadioButton") || (!group.isEmpty() && b->group() != group[0]->group()))
            break;
        group.push_back(b);
    }
    if (m_bSaveAndValidate) {
        // Stays -1 when no button is checked; with the second of three checked it becomes 1.
        index = -1;
        for (qsizetype k = 0; k < group.size(); ++k)
            if (group[k]->isChecked())
                index = static_cast<int>(k);
    } else {
        for (qsizetype k = 0; k < group.size(); ++k)
            group[k]->setChecked(k == index);
    }
}

void DataExchange::MinMaxInt(int value, int minValue, int maxValue)
{
    if (m_bFailed || !m_bSaveAndValidate)
        return;
    if (value < minValue || value > maxValue)
        Fail(IntegerRangeMessage(minValue, maxValue));
}

void DataExchange::MaxChars(const QString& value, int maxChars)
{
    if (m_bFailed)
        return;
    if (!m_bSaveAndValidate) {
        // While filling, a line edit gets the limit itself, which stops further typing and cuts
        // text already too long. Other controls are held to it only on saving.
        if (auto* e = qobject_cast<QLineEdit*>(m_lastControl))
            e->setMaxLength(maxChars);
        return;
    }
    if (value.size() > maxChars)
        Fail(MaxCharsMessage(maxChars));
}

void DataExchange::Fail(const QString& message)
{
    if (m_bFailed)
        return;
    // Set before the message opens, so that one exchange shows one message however many checks
    // fail.
    m_bFailed = true;
    Modal::MessageBox(message, {}, MsgIcon::Exclamation, MsgButtons::Ok);
    if (m_lastControl != nullptr) {
        m_lastControl->setFocus(Qt::OtherFocusReason);
        if (auto* e = qobject_cast<QLineEdit*>(m_lastControl))
            e->selectAll();
        else if (auto* e = qobject_cast<QPlainTextEdit*>(m_lastControl))
            e->selectAll();
    }
}

}  // namespace platform
