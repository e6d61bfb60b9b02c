#include "platform/text_box_selection.h"

#include <QAbstractSpinBox>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

namespace vmk {

namespace {

// Selects a box's text once the focus has settled: a mouse click that brought
// the focus would otherwise place the cursor right after the selection.
class SelectAllOnFocus : public QObject {
public:
    explicit SelectAllOnFocus(QObject* parent) : QObject(parent) {
        setObjectName(QStringLiteral("SelectAllOnFocus"));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::FocusIn)
            return false;
        if (auto* box = qobject_cast<QLineEdit*>(watched))
            QTimer::singleShot(0, box, [box] { SelectAllText(box); });
        else if (auto* spin = qobject_cast<QAbstractSpinBox*>(watched))
            QTimer::singleShot(0, spin, [spin] { spin->selectAll(); });
        else if (auto* text = qobject_cast<QPlainTextEdit*>(watched))
            QTimer::singleShot(0, text, [text] { text->selectAll(); });
        return false;
    }
};

// The owner's one filter, made on the first call.
SelectAllOnFocus* focusFilterOf(QObject* owner) {
    auto* filter = owner->findChild<SelectAllOnFocus*>(QStringLiteral("SelectAllOnFocus"),
                                                       Qt::FindDirectChildrenOnly);
    return filter ? filter : new SelectAllOnFocus(owner);
}

} // namespace

void SelectAllText(QLineEdit* box) {
    if (box)
        box->selectAll();
}

void selectAllTextOnFocus(QWidget* dialog) {
    if (!dialog)
        return;
    SelectAllOnFocus* filter = focusFilterOf(dialog);
    // Installing the same filter again moves it, it never doubles.
    for (QLineEdit* box : dialog->findChildren<QLineEdit*>())
        box->installEventFilter(filter);
    // A number box hands its focus to its inner line edit without an event the
    // filter above could see.
    for (QAbstractSpinBox* spin : dialog->findChildren<QAbstractSpinBox*>())
        spin->installEventFilter(filter);
}

void selectAllTextOnFocusOf(QPlainTextEdit* box) {
    if (!box)
        return;
    // A read-only box takes the focus by a click or Tab and shows the selection.
    box->setFocusPolicy(Qt::StrongFocus);
    box->setTextInteractionFlags(box->textInteractionFlags() | Qt::TextSelectableByKeyboard);
    box->installEventFilter(focusFilterOf(box));
}

} // namespace vmk
