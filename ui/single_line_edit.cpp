#include "ui/single_line_edit.h"

#include <QValidator>
#include <algorithm>
#include <limits>

#include "app/line_break.h"

namespace {

// Sees every change before the box takes it (the line edit lets a validator
// rewrite the proposed text) and cuts what was inserted at its first line
// break, so the box never holds one and reports only the text it keeps.
class FirstLineValidator : public QValidator {
public:
    FirstLineValidator(const QString& shown, QObject* parent) : QValidator(parent), shown_(shown) {}

    State validate(QString& input, int& pos) const override {
        if (std::any_of(input.begin(), input.end(), app::IsLineBreak)) {
            qsizetype cursor = 0;
            input = SingleLineEdit::KeepFirstLineOfInsertion(shown_, input, &cursor);
            pos = static_cast<int>(cursor);
        }
        return Acceptable;
    }

private:
    const QString& shown_;
};

}  // namespace

SingleLineEdit::SingleLineEdit(QWidget* parent) : QLineEdit(parent) {
    setMaxLength(std::numeric_limits<int>::max());
    setValidator(new FirstLineValidator(shown_, this));
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) { shown_ = text; });
}

QString SingleLineEdit::KeepFirstLineOfInsertion(const QString& before, const QString& edited,
                                                 qsizetype* cursor) {
    // The edit replaced the middle of `before`: what stayed in front of it and
    // behind it are the longest common prefix and suffix.
    const qsizetype shorter = std::min(before.size(), edited.size());
    qsizetype prefix = 0;
    while (prefix < shorter && before[prefix] == edited[prefix]) {
        ++prefix;
    }
    qsizetype suffix = 0;
    while (suffix < shorter - prefix &&
           before[before.size() - 1 - suffix] == edited[edited.size() - 1 - suffix]) {
        ++suffix;
    }
    QString inserted = edited.mid(prefix, edited.size() - prefix - suffix);
    const auto lineBreak = std::find_if(inserted.begin(), inserted.end(), app::IsLineBreak);
    inserted.truncate(lineBreak - inserted.begin());
    if (cursor != nullptr) {
        *cursor = prefix + inserted.size();
    }
    return edited.left(prefix) + inserted + edited.right(suffix);
}
