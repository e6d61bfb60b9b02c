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

QString ControlArrayName(const QString& name, int index) {
    return name + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

QCheckBox* NamedCheckBox(QWidget* parent, const QString& name, const QString& caption) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    return box;
}

QLineEdit* NamedTextBox(QWidget* parent, const QString& name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    return box;
}

QLabel* NamedLabel(QWidget* parent, const QString& name, const QString& caption) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    return label;
}

QGroupBox* NamedFrame(QWidget* parent, const QString& name, const QString& caption) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    return frame;
}

QPushButton* BrowseButton(QWidget* parent, const QString& name) {
    auto* button = new QPushButton(QStringLiteral("..."), parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

QList<QRadioButton*> NamedOptions(QWidget* parent, const QString& name,
                                  const QList<QString>& captions) {
    // A group of its own, so options of different groups on one page do not
    // uncheck each other.
    auto* group = new QButtonGroup(parent);
    group->setObjectName(name);
    QList<QRadioButton*> options;
    for (int i = 0; i < captions.size(); ++i) {
        auto* option = new QRadioButton(captions[i], parent);
        option->setObjectName(ControlArrayName(name, i));
        group->addButton(option, i);
        options.append(option);
    }
    return options;
}

void ShowFlag(QCheckBox* box, int16_t flag) {
    box->setChecked(flag != 0);
}

int16_t CheckedFlag(const QCheckBox* box) {
    return box->isChecked() ? int16_t{-1} : int16_t{0};
}

void CheckOption(const QList<QRadioButton*>& options, int index) {
    if (index >= 0 && index < options.size()) {
        options[index]->setChecked(true);
        return;
    }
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

int CheckedOption(const QList<QRadioButton*>& options) {
    for (int i = 0; i < options.size(); ++i)
        if (options[i]->isChecked())
            return i;
    return -1;
}

void SetCaption(QWidget* control, const QString& caption) {
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(caption);
    else if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(caption);
    else if (auto* frame = qobject_cast<QGroupBox*>(control))
        frame->setTitle(caption);
}

void SetCaptions(const QList<LanguageCaptions>& captions, bool french) {
    for (const LanguageCaptions& entry : captions)
        SetCaption(entry.control, french ? entry.french : entry.english);
}

QBoxLayout* PathRow(QLabel* label, QLineEdit* box, QPushButton* browse) {
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(box, 1);
    row->addWidget(browse);
    return row;
}

} // namespace vmk
