#pragma once

#include "map/color_schemes.h"

#include <QList>
#include <QWidget>
#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace vmk {

// The fourth page of the preferences, "Color Schemes": working copies of the
// three colour schemes, one shown at a time. A colour name is drawn in its
// colour; clicking it asks for a new one. The background shows in the frame.
class PreferencesColorsPage : public QWidget {
    Q_OBJECT
public:
    explicit PreferencesColorsPage(QWidget* parent = nullptr);

    // Takes the working copies and shows scheme `shown`.
    void fill(const std::array<ColorSchemeStruct, 3>& schemes, int shown);
    const std::array<ColorSchemeStruct, 3>& schemes() const { return mSchemes; }
    int shownIndex() const { return mShown; }

    // The label of a scheme colour by its object name ("lblVOR"), nullptr when
    // there is none.
    QLabel* colorLabel(const QString& name) const;

    QList<QRadioButton*> optColor;
    QGroupBox* fraColorScheme = nullptr;
    QLabel* Label24 = nullptr;
    QLabel* lblBackground = nullptr;
    QPushButton* cmdResetColorScheme = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct ColorLabel {
        QLabel* label;
        int32_t ColorSchemeStruct::*member;
    };

    void showScheme(int n);
    void showBackground(int32_t color);
    void pickLabelColor(const ColorLabel& entry);
    void pickBackground();
    void cmdResetColorScheme_Click();
    ColorSchemeStruct& shownScheme();

    QList<ColorLabel> mLabels;
    std::array<ColorSchemeStruct, 3> mSchemes{};
    int mShown = 0;
};

} // namespace vmk
