#pragma once

#include "social/inbox/InboxMessage.h"
#include "ui/View.h"
#include "ui/lists/RecordModel.h"

class State_MessageCenter;

/// The messages, by category. An action changes nothing here: its answer makes the inbox ask for the list again.
class InboxScreen : public View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QStringList categoryLabels READ categoryLabels NOTIFY listChanged)
    Q_PROPERTY(int selectedCategory MEMBER _selectedCategory NOTIFY listChanged)
    Q_PROPERTY(bool loading MEMBER _loading NOTIFY listChanged)
    Q_PROPERTY(QAbstractItemModel* rows READ rows CONSTANT)

public:
    explicit InboxScreen(State_MessageCenter& center) : _center(center) {}

    [[nodiscard]] QStringList categoryLabels() const;
    [[nodiscard]] QAbstractItemModel* rows() { return &_rows; }

public slots:
    void selectCategory(int index);
    /// A row came into view. It shows once its text is in.
    void fetchText(int row);
    void read(int row);
    void onClickAccept(int row) { answer("sMA", row); }
    void onClickDecline(int row) { answer("sMD", row); }
    void onClickBlock(int row) { answer("sMD", row, {{"blocked", true}}); }
    void onClickDeleteAll();

signals:
    void listChanged();

protected:
    void build() override;

private:
    static void requestNewMessages();
    void onList(const Fields& message);
    void onText(int row, int id, const HttpReply& reply);
    void answer(const QString& command, int row, QVariantMap params = {});
    [[nodiscard]] QList<InboxMessage> messagesOf(int type) const;

    State_MessageCenter& _center;
    QList<InboxMessage> _messages;
    RecordModel<InboxMessage> _rows;
    int _selectedCategory = 0;
    bool _loading = true;
};
