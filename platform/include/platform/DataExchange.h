#pragma once
#include <QString>
#include <QWidget>

namespace platform {

// Field exchange between a dialog's controls and the program's variables, with the
// framework's validation. Loading writes the variables into the controls; saving reads
// them back and validates. The first refusal shows the framework's message, focuses
// the control and marks the exchange failed; later calls then do nothing.
class DataExchange {
public:
    DataExchange(QWidget& dialog, bool saveAndValidate);

    bool IsSaving() const { return m_bSaveAndValidate; }
    bool Failed() const { return m_bFailed; }

    void Text(int id, QString& value);
    void Text(int id, int& value);        // refuses text that is not an integer
    void Check(int id, int& value);       // 0 or 1
    void Radio(int firstId, int& index);  // the group of radio buttons starting at firstId

    // Validators apply to the control of the exchange just before them.
    void MinMaxInt(int value, int minValue, int maxValue);
    void MaxChars(const QString& value, int maxChars);

    // Refuses with a message of the caller's and focuses the last control.
    void Fail(const QString& message);

private:
    QWidget* Prepare(int id);

    QWidget& m_dialog;
    bool m_bSaveAndValidate;
    bool m_bFailed = false;
    QWidget* m_lastControl = nullptr;
};

// The framework's texts, in Russian or English as FrameworkLanguage() says.
QString IntegerMessage();  // "Please enter an integer."
QString IntegerRangeMessage(int minValue, int maxValue);
QString MaxCharsMessage(int maxChars);

// Parses an integer as the framework does: optional blanks, an optional sign, digits,
// optional blanks; nothing else, and within the range of int.
bool ParseInt(const QString& text, int& value);

}  // namespace platform
