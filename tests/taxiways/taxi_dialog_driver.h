#pragma once

// Driving the taxiway editors headless: a small network of one airport, the
// editors installed behind EditObject, and the modal editor answered by a
// test action while EditObject waits for it.
#include "core/desktop.h"
#include "core/globals.h"
#include "support/qstring_print.h"
#include "taxiways/taxi_dialog_hooks.h"
#include "taxiways/taxi_editors.h"
#include "taxiways/taxiway_test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <functional>

namespace vmk::test {

// Replaces a box's text the way a user types it.
inline void TypeText(QLineEdit* box, const QString& text) {
    ASSERT_NE(box, nullptr);
    box->setFocus();
    box->selectAll();
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Delete);
    else
        QTest::keyClicks(box, text);
}

// Check boxes and options take a click on their indicator, buttons anywhere.
inline void ClickOn(QAbstractButton* button) {
    ASSERT_NE(button, nullptr);
    const bool indicator = button->isCheckable() && !button->inherits("QPushButton");
    const QPoint at =
        indicator ? QPoint(button->height() / 2, button->height() / 2) : button->rect().center();
    QTest::mouseClick(button, Qt::LeftButton, {}, at);
}

// The user leaves a control with Tab.
inline void TabOutOf(QWidget* control) {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(control, &out);
}

// Chooses the item with the text in a drop-down list (-1: no choice).
inline void Choose(QComboBox* list, const QString& text) {
    ASSERT_NE(list, nullptr);
    list->setCurrentIndex(text.isEmpty() ? -1 : list->findText(text));
    ASSERT_EQ(list->currentText(), text);
}

inline void Choose(QListWidget* list, const QString& text) {
    const auto found = list->findItems(text, Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty()) << text.toStdString();
    list->setCurrentItem(found.first());
}

inline QStringList ItemsOf(const QComboBox* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->itemText(i);
    return items;
}

// A document with the airport KSEA: points 1 (0, 0), 2 (100, 0), 3 (200, 0),
// parking spot 1 (100, -100) and the segment 1 -> 2; the editors installed.
class TaxiDialogTest : public TaxiwayTest {
protected:
    void SetUp() override {
        TaxiwayTest::SetUp();
        mSavedLanguage = gDesktop.language;
        gDesktop.language = 0;
        gOKFlag = gCancelFlag = gRedrawFlag = 0;
        installTaxiwayDialogs();
        addAirport(QStringLiteral("KSEA"));
        a = &addPoint(0, 0);
        b = &addPoint(100, 0);
        c = &addPoint(200, 0);
    }
    void TearDown() override {
        for (TaxiEditor editor :
             {TaxiEditor::Point, TaxiEditor::Segment, TaxiEditor::Parking, TaxiEditor::Apron})
            setTaxiEditorHook(editor, nullptr);
        gDesktop.language = mSavedLanguage;
        gOKFlag = gCancelFlag = gRedrawFlag = 0;
        TaxiwayTest::TearDown();
    }

    // Edits the object through EditObject; action answers the editor (its
    // object name dialogName) once it is on the screen.
    template <class Dialog>
    void edit(SceneryObject& object, const QString& dialogName,
              const std::function<void(Dialog&)>& action) {
        bool answered = false;
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            if (answered || !dialog || !dialog->isVisible())
                return;
            answered = true;
            EXPECT_EQ(dialog->objectName(), dialogName);
            action(*dialog);
            // Whatever the action did, the editor does not stay open.
            if (dialog->isVisible())
                dialog->reject();
        });
        poll.start();
        object.EditObject(*model, window);
        EXPECT_TRUE(answered);
        EXPECT_TRUE(NetworkIsSound(*model));
    }

    TaxiPointClass* a = nullptr;
    TaxiPointClass* b = nullptr;
    TaxiPointClass* c = nullptr;

private:
    int16_t mSavedLanguage = 0;
};

} // namespace vmk::test
