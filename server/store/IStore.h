// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "../sql/StoreError.h"
#include "HeadCache.h"
#include "Records.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace server
{
// What a write may read and change. All of it is one transaction with the writes that waited at the same
// time, but a write that throws leaves nothing behind. Throws StoreError.
class ITransaction
{
public:
    virtual ~ITransaction() = default;

    virtual std::optional<Account> FindAccount(const QString& pin) = 0;
    virtual std::optional<App> FindApp(const QString& id) = 0; // not a deleted one
    virtual std::optional<App> FindDeletedApp(const QString& id) = 0;
    virtual bool AppNameTaken(const QString& venderId, const QString& name) = 0;
    virtual void InsertApp(const App& app) = 0;
    // Its name, its tags, and who changed it when.
    virtual void ChangeApp(const App& app) = 0;
    // Into the bin with all its versions; 0: out of it, as they were.
    virtual void SetAppDeleted(const QString& id, qint64 deletedAt, const QString& pin) = 0;
    // A deleted app is found by nobody any more. What the store holds of it stays, as all history does.
    virtual void PurgeApp(const QString& id, qint64 now) = 0;

    virtual std::optional<Version> FindVersion(const QString& id) = 0; // also a deleted one
    virtual bool DevelopNameTaken(const QString& appId, const QString& name,
                                  const QString& exceptVersionId) = 0;
    virtual std::vector<Version>
    VersionsOf(const QString& appId) = 0; // oldest creation first, without deleted ones
    virtual void InsertVersion(const Version& version, const QByteArray& body) = 0;

    // Inserts `copy` with the content of the newest revision of `original`.
    virtual void InsertCopy(const Version& copy, const Version& original) = 0;

    // Adds the revision `version.revision` to the history and makes it the head.
    virtual void AddRevision(const Version& version, const QByteArray& body) = 0;
    virtual std::optional<QString> WhoSaved(const QString& versionId, qint64 revision) = 0;
    virtual void SetNote(const QString& versionId, qint64 revision, const QString& note, qint64 now) = 0;
    virtual void SetDeleted(const Version& version, qint64 deletedAt, const QString& pin) = 0; // 0: restored

    // Moves the version to a state, from which it is not taken back then, and notes who did it.
    virtual void Release(const Version& version, VersionState to, const QString& pin, qint64 now) = 0;

    // What users have of the app in this state: not a deleted one, nor one that was taken back.
    virtual std::optional<Version> NewestReleased(const QString& appId, VersionState state) = 0;
    // Takes all versions of the app in this state back from users, deleted ones too; Release() into the state
    // that one has gives that one to them again.
    virtual void WithdrawAll(const QString& appId, VersionState state, qint64 now) = 0;

    virtual void InsertInvitation(const Invitation& invitation) = 0;
    virtual std::optional<Invitation> FindInvitation(const QString& id) = 0;
    virtual std::optional<Invitation> FindInvitationByCode(const QString& code) = 0;
    virtual std::vector<Invitation> InvitationsOf(const QString& appId) = 0;
    virtual void RevokeInvitation(const QString& id, qint64 now) = 0;
    virtual bool HasGrayAccess(const QString& appId, const QString& pin) = 0;

    // Opens the gray versions of the invitation's app to the account and counts a use of it.
    virtual void GrantGrayAccess(const Invitation& invitation, const QString& pin, qint64 now) = 0;

    // `entry` without id; gets one.
    virtual void Note(const AuditEntry& entry) = 0;

    virtual std::optional<StoredAnswer> FindAnswer(const QString& pin, const QByteArray& key) = 0;
    virtual void InsertAnswer(const QString& pin, const QByteArray& key, const StoredAnswer& answer,
                              qint64 now) = 0;

    // How many events of that day the store has of the account.
    virtual qint64 UsageOn(const QString& pin, qint64 day) = 0;
    // False when it has one of that id already.
    virtual bool InsertUsage(const QString& pin, const UsageEvent& event) = 0;

    virtual void UpsertAccount(const Account& account, const QByteArray& passwordHash, qint64 now) = 0;
    virtual void SetRoles(const QString& pin, const QStringList& roles) = 0;
    virtual void SetClosed(const QString& pin, qint64 closedAt) = 0; // 0: open again
    virtual void InsertSession(const StoredSession& session) = 0;
    virtual void TouchSession(const QByteArray& tokenHash, qint64 now) = 0;
    virtual void RemoveSession(const QByteArray& tokenHash) = 0;
    virtual void RemoveSessionsOf(const QString& pin) = 0;
    // A bounded number of them, so that nobody waits for long; false when there may be more.
    virtual bool RemoveOutdated(qint64 sessionsExpiredBefore, qint64 answersOlderThan,
                                qint64 usageBeforeDay) = 0;
};

// One change that waits for the writer.
struct Write
{
    std::function<void(ITransaction&)> act;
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
class IStore
{
public:
    virtual ~IStore() = default;

    virtual QString Kind() const = 0; // "sqlite" or "postgresql"

    // From now on the database is asked every second whether it answers.
    virtual void Watch() = 0;

    // What is known of that, without waiting; true before Watch(). While it is false, reads and writes fail
    // at once.
    virtual bool Answers() const = 0;

    virtual std::optional<Account> FindAccount(const QString& pin) = 0;
    virtual std::vector<Account> Accounts() = 0;
    virtual QByteArray PasswordHashOf(const QString& pin) = 0; // empty: nobody signs in with this account
    virtual std::optional<StoredSession> FindSession(const QByteArray& tokenHash) = 0;

    virtual std::vector<App> AppsEditableBy(const Account& account) = 0; // newest change first
    virtual std::optional<App> FindApp(const QString& id) = 0;           // not a deleted one
    // What the account may restore of what was deleted at that time or later, latest first.
    virtual std::vector<App> DeletedApps(const Account& account, qint64 since) = 0;

    // Newest creation first, without deleted ones; the same list until something in it changes.
    virtual VersionList VersionsOf(const QString& appId) = 0;
    virtual std::optional<Version> FindVersion(const QString& id) = 0; // not a deleted one

    // The newest online version of each app of the vendor, newest release first.
    virtual std::vector<ReleasedApp> OnlineApps(const QString& venderId) = 0;
    // The newest gray version of each app that the account was invited to, newest release first.
    virtual std::vector<ReleasedApp> GrayApps(const QString& pin) = 0;
    virtual bool HasGrayAccess(const QString& appId, const QString& pin) = 0;
    // The gray and online versions of the app, those that were taken back too, newest release first.
    virtual std::vector<Release> ReleasesOf(const QString& appId) = 0;
    // Of each version of the app that is not deleted its last saves and all that have a note: versions as in
    // their list, the newest save first.
    virtual std::vector<SavedRevision> SavesOf(const QString& appId) = 0;
    virtual std::vector<Invitation> InvitationsOf(const QString& appId) = 0; // newest first

    // At most `most` entries of the vendor's apps older than the entry `before` (empty: the newest), newest
    // first.
    virtual std::vector<AuditEntry> Audit(const QString& venderId, const QString& before, int most) = 0;

    // Of the vendor's accounts from that day on, the newest day first, then by event; at most `most`.
    virtual std::vector<UsageCount> UsageOf(const QString& venderId, qint64 fromDay, int most) = 0;

    // The body of a revision, byte for byte as received and verified against its SHA-256 (else
    // StoreFault::Corrupt).
    virtual QByteArray ReadBody(const QString& versionId, qint64 revision) = 0;

    // Queues a write; false when too many wait already.
    virtual bool Submit(Write write) = 0;

    // Submits and waits for its end; throws what made it fail. Not on the writer's thread.
    virtual void SubmitAndWait(std::function<void(ITransaction&)> act) = 0;

    virtual WriterFigures Figures() const = 0;
};

// Opens the store that `address` names ("sqlite:FILE" or "postgresql://user:password@host:port/database") and
// brings its schema up to date. Throws StoreError.
std::unique_ptr<IStore> OpenStore(const QString& address);
} // namespace server
