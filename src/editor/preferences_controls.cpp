/*
 * Builds and drives the small controls shared by the preferences pages. Option groups are handled
 * as plain lists in which the position is the value, so namedOptions, checkOption and
 * checkedOption have to agree on that order. The remaining helpers convert flags, set captions by
 * control type and lay out folder rows.
 */
#include "editor/preferences_controls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace vmk {

QPushButton* browseButton(QWidget* parent, const QString& name) {
    auto* button = new QPushButton(QStringLiteral("..."), parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

QList<QRadioButton*> namedOptions(QWidget* parent, const QString& name,
                                  const QList<QString>& captions) {
    // A group of its own, so options of different groups on one page do not
    // uncheck each other.
    auto* group = new QButtonGroup(parent);
    group->setObjectName(name);
    QList<QRadioButton*> options;
    for (int i = 0; i < captions.size(); ++i) {
        auto* option = new QRadioButton(captions[i], parent);
        option->setObjectName(arrayName(name, i));
        // The id in the group equals the position in the returned list.
        group->addButton(option, i);
        options.append(option);
    }
    return options;
}

void showFlag(QCheckBox* box, int16_t flag) {
    box->setChecked(flag != 0);
}

int16_t checkedFlag(const QCheckBox* box) {
    return box->isChecked() ? int16_t{-1} : int16_t{0};
}

void checkOption(const QList<QRadioButton*>& options, int index) {
    if (index >= 0 && index < options.size()) {
        options[index]->setChecked(true);
        return;
    }
    // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted for the
    // moment of the change and then put back as it was.
    for (QRadioButton* option : options) {
        QButtonGroup* group = option->group();
        const bool exclusive = group && group->exclusive();
        if (group)
            group->setExclusive(false);
        option->setChecked(false);
        if (group)
            group->setExclusive(exclusive);
    }
}

int checkedOption(const QList<QRadioButton*>& options) {
    for (int i = 0; i < options.size(); ++i)
        if (options[i]->isChecked())
            return i;
    return -1;
}

// Check boxes and radio buttons are covered by the QAbstractButton case. A control of another type
// is passed over silently.
void setCaption(QWidget* control, const QString& caption) {
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(caption);
    else if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(caption);
    else if (auto* frame = qobject_cast<QGroupBox*>(control))
        frame->setTitle(caption);
}

void setLanguageCaptions(const QList<LanguageCaptions>& captions, bool french) {
    for (const LanguageCaptions& entry : captions)
        setCaption(entry.control, french ? entry.french : entry.english);
}

// The row has no parent yet; the layout it is added to takes ownership. The stretch gives spare
// width to the text box.
QBoxLayout* pathRow(QLabel* label, QLineEdit* box, QPushButton* browse) {
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(box, 1);
    row->addWidget(browse);
    return row;
}

} // namespace vmk
