#pragma once

#include <QLineEdit>
#include <QString>

// A one-line input box as one-line boxes are elsewhere on the desktop: text
// that arrives with line breaks (pasted from a terminal or a spreadsheet
// cell, dropped, or from an input method) keeps only its first line; and no
// length limit cuts a long paste short (QLineEdit's default stops at 32,767
// characters), so what is calculated is all that was pasted.
class SingleLineEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit SingleLineEdit(QWidget* parent = nullptr);

    // `edited` with the part the user's last edit inserted into `before`
    // shortened to its first line.
    static QString KeepFirstLineOfInsertion(const QString& before, const QString& edited,
                                            qsizetype* cursor);

private:
    QString shown_;  // the text after the last change
};
