#pragma once

#include <QPlainTextEdit>
#include <QTextEdit>
#include <functional>

class QMimeData;

// Editable multi-line text boxes that take only plain text from a paste.
// A clipboard (or primary selection) that offers nothing, or data without
// text, must leave the box untouched: Qt's own rich-text paste reads formats
// such a clipboard does not have and can bring the program down.
class PasteSafeTextEdit : public QTextEdit
{
    Q_OBJECT
public:
    explicit PasteSafeTextEdit(QWidget *parent = nullptr);

    // Public so that tests can hand the box a paste without a clipboard.
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;

    // Runs before the box gives its selection away (a copy, a drag), so that
    // text it holds in working pieces can be made whole first.
    std::function<void()> BeforeCopy;

protected:
    QMimeData *createMimeDataFromSelection() const override;
};

class PasteSafePlainTextEdit : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit PasteSafePlainTextEdit(QWidget *parent = nullptr);

    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
};
