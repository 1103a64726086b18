/*
 * Keeps the list of flags and the current pick for the view, and tells whether the pick differs
 * from the flag the screen was opened with.
 */
#pragma once

#include "social/profile/ProfileScreen.h"

/// Lets the player choose their country's flag.
class FlagSelectScreen : public ProfileScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QVariantList flags MEMBER _flags NOTIFY flagsChanged)
    Q_PROPERTY(bool loading MEMBER _loading NOTIFY flagsChanged)
    Q_PROPERTY(int selectedID MEMBER _selectedID NOTIFY selectionChanged)
    Q_PROPERTY(bool changed READ isChanged NOTIFY selectionChanged)

public:
    FlagSelectScreen(State_Profile& profile, int currentFlag)
        : ProfileScreen(profile), _initialID(currentFlag), _selectedID(currentFlag) {}

    [[nodiscard]] bool isChanged() const { return _selectedID != _initialID; }

public slots:
    void select(int flagID);
    void change();
    void backToOverview() { showScreen(State_Profile::SCREEN_OVERVIEW); }

signals:
    // Announces both the flags and the end of loading, so both must be set before it is emitted.
    void flagsChanged();
    void selectionChanged();

protected:
    void build() override;

private:
    const int _initialID;
    // Starts equal to _initialID, so isChanged() is false until another flag is picked, and again
    // after picking the first one.
    int _selectedID;
    QVariantList _flags;
    bool _loading = true;
};
