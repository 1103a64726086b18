#pragma once

#include "social/profile/ProfileScreen.h"

class CoreTextInput;

/// The INFO tab: five personal details, which their owner may edit, and the lifetime statistics.
class InformationScreen : public ProfileScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QStringList labels READ labels CONSTANT)
    /// One for each label; empty texts until the server has answered.
    Q_PROPERTY(QStringList values MEMBER _values NOTIFY valuesChanged)

public:
    using ProfileScreen::ProfileScreen;

    [[nodiscard]] static QStringList labels();
    /// Saves the own details.
    void closePopup() override;

signals:
    void valuesChanged();

protected:
    void build() override;

private:
    void show(const JsonRecord& record);
    [[nodiscard]] QString tidied(const QString& detail) const;
    [[nodiscard]] CoreTextInput* input(const QString& key) const;

    QStringList _values = QStringList(labels().size());
    bool _filled = false;
};
