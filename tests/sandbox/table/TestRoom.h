/*
 * Stands in for the server around a Table, so that tests can run it without sockets or real time.
 * The table's delayed work goes into a queue ordered by due time, and step takes out one task and
 * moves the clock to it. Whatever the table sends is stored as text for each user who entered, and
 * lines and text search that record. Banks, variables, reports and errors are kept openly for the
 * tests to read.
 */
#pragma once

#include "../Clients.h"
#include "sandbox/table/Table.h"

#include <QRegularExpression>
#include <gmock/gmock.h>

#include <map>

namespace sandbox::test {

/// A room around one table, with a clock of its own and a record of what each client is told.
class TestRoom : public TableHost {
public:
    static constexpr qint64 startingBank = 10'000;
    // Bots count up from here, well above the small ids that tests give their users.
    static constexpr int firstBot = 100;

    explicit TestRoom(const TableSettings& settings, quint32 seed = 1) : _random(seed), table(settings, *this) {}
    // An error that the test has not taken out by now fails it.
    ~TestRoom() override { EXPECT_EQ(errors.join('\n').toStdString(), ""); }

    // The bank and the record come first, since send drops messages for users without a record and
    // userEntered may already cause some.
    void enter(int user) {
        banks.insert(user, startingBank);
        heard[user] = {};
        table.userEntered(user);
    }
    // Enters the user only the first time, so sitting down again keeps the bank as it is.
    void sit(int user, int seat, qint64 amount, bool rebuy = false, bool topOff = false) {
        if (!banks.contains(user))
            enter(user);
        table.handle(user, "tSU", {{"seat", seat}});
        table.handle(user, "sBI", {{"seat", seat}, {"buyin", amount}, {"rebuy", int(rebuy)}, {"topoff", int(topOff)}});
    }
    /// The fields of the user's latest "rDB".
    [[nodiscard]] QStringList decision(int user) const { return lines(user, "rDB").last().split(' ').mid(1); }
    // Needs an earlier rDB for this user. The id comes from the latest one, even if that decision
    // has closed, which lets a test send a late answer.
    void bet(int user, const QString& type, qint64 amount) {
        table.handle(user, "aBR", {{"id", decision(user).last().toInt()}, {"amount", amount}, {"type", type}});
    }
    void allInOnTurn(int user) {
        runUntil([&](const TableSnapshot& now) { return now.turnUser == user; });
        // Field 3 is the most the user can put in: in "rDB 0 10 470 470 0 7" it is the second 470.
        bet(user, "raise", decision(user)[3].toLongLong());
    }

    /// Runs the next task that is due; false when nothing is pending.
    bool step() {
        if (_tasks.empty())
            return false;
        // The task leaves the queue before it runs, because it may schedule others. Tasks due at
        // the same time run in the order they were added.
        const auto task = _tasks.extract(_tasks.begin());
        elapsed = task.key();
        task.mapped()();
        return true;
    }
    // Checks before each step, so a condition that already holds runs nothing. It throws when the
    // queue is empty or after some 100,000 steps, so a stuck table cannot hang the test.
    void runUntil(const std::function<bool(const TableSnapshot&)>& done) {
        for (int steps = 0; !done(table.snapshot()); ++steps)
            if (steps > 100'000 || !step())
                throw std::runtime_error("the table never got there");
    }
    // The hand must not be past yet: once a later one has begun, the condition can no longer come
    // true.
    void runToEndOfHand(int number) {
        runUntil(
            [=](const TableSnapshot& now) { return now.handNumber == number && now.phase == TablePhase::Waiting; });
    }

    /// What the user heard of these commands ("win|pots"), one line a message. Variables come as "vars a=1 b=2".
    [[nodiscard]] QStringList lines(int user, const QString& commands) const {
        // The pattern must match the whole command word, so "win" does not find a longer command
        // that starts with it.
        return heard.value(user).filter(QRegularExpression("^(" + commands + ")( |$)"));
    }
    [[nodiscard]] std::string text(int user, const QString& commands) const {
        return lines(user, commands).join('\n').toStdString();
    }

    void send(int user, const QString& command, const QStringList& fields) override {
        if (heard.contains(user))
            heard[user] << (QStringList{command} + fields).join(' ');
    }
    void sendToAll(const QString& command, const QStringList& fields) override {
        for (const int user : heard.keys())
            send(user, command, fields);
    }
    void setRoomVariables(const TableVariables& changed) override {
        // Keeps only the latest value of each variable, while the "vars" line below preserves the
        // history.
        for (const auto& [name, value] : changed)
            variables[name] = value.toString();
        sendToAll("vars", assignments(changed));
    }
    void setUserVariables(int user, const TableVariables& changed) override {
        sendToAll("user", QStringList{QString::number(user)} + assignments(changed));
    }
    void say(int, const QString&) override {}
    int addBot() override { return _nextBot++; }
    void removeBot(int) override {}
    QString displayName(int user) const override { return QString("P%1").arg(user); }
    QString databaseId(int user) const override { return QString::number(user); }
    qint64 bank(int user) const override { return banks.value(user); }
    // The change happens inside the expectation, and a bank that falls below zero fails the test.
    void changeBank(int user, qint64 amount) override { EXPECT_GE(banks[user] += amount, 0); }
    std::optional<int> recordHand(int, const HandReport& report) override {
        reports << report;
        return std::nullopt;
    }
    std::optional<TableGift> gift(int id) const override {
        return id == 1 ? std::optional(TableGift{"Tea", 3000}) : std::nullopt;
    }
    void schedule(std::chrono::milliseconds delay, std::function<void()> task) override {
        // The delay counts from the due time of the task now running.
        _tasks.emplace(elapsed + delay, std::move(task));
    }
    QRandomGenerator& random() override { return _random; }
    void reportError(const QString& what) override { errors << what; }

    std::chrono::milliseconds elapsed{};
    QMap<int, QStringList> heard;
    QMap<int, qint64> banks;
    QMap<QString, QString> variables;
    QList<HandReport> reports;
    QStringList errors;

private:
    static QStringList assignments(const TableVariables& changed) {
        QStringList texts;
        for (const auto& [name, value] : changed)
            texts << name + '=' + value.toString();
        return texts;
    }

    std::multimap<std::chrono::milliseconds, std::function<void()>> _tasks;
    QRandomGenerator _random;
    int _nextBot = firstBot;

public:
    Table table; ///< Last, because it calls the room while it is built.
};

// Other settings keep their defaults, and the tests' expected blinds of 5 and 10 rest on them.
inline TableSettings tableOf(int seats, int bots, TableKind kind = TableKind::Cash) {
    TableSettings settings;
    settings.name = "Test";
    settings.kind = kind;
    settings.seats = seats;
    settings.bots = bots;
    return settings;
}

} // namespace sandbox::test
