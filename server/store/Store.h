// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "../sql/StoreError.h"
#include "BodyCache.h"
#include "HeadCache.h"
#include "Transaction.h"

#include <QVariant>

#include <exception>
#include <functional>
#include <memory>

namespace server
{
class SqlRows;
class StoreWatch;
class WriteQueue;

// One change that waits for the writer.
struct Write
{
    std::function<void(Transaction&)> act;
    // On the writer's thread, after the commit (null) or when nothing was changed (the failure). Must be
    // quick.
    std::function<void(std::exception_ptr failure)> done;
    qint64 bytes = 0; // of the body it carries, to bound a group
    // All that it touches besides new rows: ids of apps, versions and invitations (their apps are meant with
    // them) and names of its own; without line feeds. Empty: it may touch anything.
    QStringList touched = {};
};

struct WriterFigures
{
    qint64 commits = 0;
    qint64 writes = 0;
    qint64 failures = 0;
    qint64 largestGroup = 0;
};

// Where accounts, apps and versions are kept. Reads may be called from any thread at the same time and block;
// they throw StoreError.
class Store
{
public:
    explicit Store(std::shared_ptr<const IDialect> dialect);
    ~Store();

    QString Kind() const; // "sqlite" or "postgresql"

    // From now on the database is asked every second whether it answers.
    void Watch();

    // What is known of that, without waiting; true before Watch(). While it is false, reads and writes fail
    // at once.
    bool Answers() const;

    std::optional<Account> FindAccount(const QString& pin);
    std::vector<Account> Accounts();
    QByteArray PasswordHashOf(const QString& pin); // empty: nobody signs in with this account
    std::optional<StoredSession> FindSession(const QByteArray& tokenHash);

    std::vector<App> AppsEditableBy(const Account& account); // newest change first
    std::optional<App> FindApp(const QString& id);           // not a deleted one
    // What the account may restore of what was deleted at that time or later, latest first.
    std::vector<App> DeletedApps(const Account& account, qint64 since);

    // Newest creation first, without deleted ones; the same list until something in it changes.
    VersionList VersionsOf(const QString& appId);
    std::optional<Version> FindVersion(const QString& id); // not a deleted one

    // The newest online version of each app of the vendor, newest release first.
    std::vector<ReleasedApp> OnlineApps(const QString& venderId);
    // The newest gray version of each app that the account was invited to, newest release first.
    std::vector<ReleasedApp> GrayApps(const QString& pin);
    bool HasGrayAccess(const QString& appId, const QString& pin);
    // The gray and online versions of the app, those that were taken back too, newest release first.
    std::vector<Release> ReleasesOf(const QString& appId);
    // Of each version of the app that is not deleted its last saves and all that have a note: versions as in
    // their list, the newest save first.
    std::vector<SavedRevision> SavesOf(const QString& appId);
    std::vector<Invitation> InvitationsOf(const QString& appId); // newest first

    // At most `most` entries of the vendor's apps older than the entry `before` (empty: the newest), newest
    // first.
    std::vector<AuditEntry> Audit(const QString& venderId, const QString& before, int most);

    // Of the vendor's accounts from that day on, the newest day first, then by event; at most `most`.
    std::vector<UsageCount> UsageOf(const QString& venderId, qint64 fromDay, int most);

    // The body of a revision, byte for byte as received and verified against its SHA-256 (else
    // StoreFault::Corrupt).
    QByteArray ReadBody(const QString& versionId, qint64 revision);

    // Queues a write; false when too many wait already.
    bool Submit(Write write);

    // Submits and waits for its end; throws what made it fail. Not on the writer's thread.
    void SubmitAndWait(std::function<void(Transaction&)> act);

    WriterFigures Figures() const;

private:
    SqlConnection& Mine();

    // What `keep` remembers is only used where no other server process can change it.
    template <typename Keep>
    void Remember(const Keep& keep);

    // Calls `read` with this thread's connection, once more when the connection turned out to be lost.
    template <typename Read>
    auto Reading(const Read& read) -> decltype(read(Mine()));

    // The records of a SELECT.
    template <typename Record>
    std::vector<Record> All(const QString& sql, const std::vector<QVariant>& values,
                            Record (*read)(const SqlRows&));
    template <typename Record>
    std::optional<Record> One(const QString& sql, const std::vector<QVariant>& values,
                              Record (*read)(const SqlRows&));

    const std::shared_ptr<const IDialect> dialect;
    const quint64 number; // tells the stores of one process apart
    HeadCache heads;
    BodyCache bodies;
    std::unique_ptr<StoreWatch> watch;
    std::unique_ptr<WriteQueue> writes; // last: its thread uses the caches
};

// Opens the store that `address` names ("sqlite:FILE" or "postgresql://user:password@host:port/database") and
// brings its schema up to date. Throws StoreError.
std::unique_ptr<Store> OpenStore(const QString& address);
} // namespace server
