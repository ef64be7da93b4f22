#include "cPictureShelf.h"

#include "MainWindow.h"
#include "lane/cBackgroundLane.h"
#include "model/BJ_utils.h"
#include "text/cTableNarrator.h"

#include <QDir>
#include <QMetaObject>
#include <QObject>

#include <iterator>
#include <memory>

namespace {
const QString laneKind = QStringLiteral("later pictures");
}

cPictureShelf::cPictureShelf(QObject& owner, cBackgroundLane& lane, std::function<void(const QString&)> failed)
    : owner(owner), failed(std::move(failed)), lane(lane)
{
}

bool cPictureShelf::check(const QString& assetRoot, QString* error)
{
    const QDir root(assetRoot);
    QStringList paths;
    // The result pictures from the table of their files (model/PictureRole.h), then the cards.
    for (const auto& entry : resultPictureFiles)
        paths << root.filePath(QStringLiteral("Cards/") + QLatin1String(entry.file.data(), entry.file.size()));
    paths << cCardManager::picturePaths(BJ_utils::deck, assetRoot);
    // Every picture is checked before the window appears; of them the first frame shows only the
    // card back, which is decoded now.
    QPixmap loaded;
    if (!cCardManager::checkPictures(paths, error) || !cCardManager::loadPicture(paths.front(), loaded, error))
        return false;
    back = loaded.toImage(); // already in the display's form: one picture, not worth compacting

    paths.removeFirst();
    laterPictures = paths;
    return true;
}

bool cPictureShelf::shownEveryDeal(int index) const
{
    // The results of ordinary hands, and the large cards the shoe deals (it deals no tens); the
    // bonus pictures, the small cards of split hands and the tens are read when first shown.
    const int results = static_cast<int>(std::size(resultPictureFiles)) - 1;
    if (index < results)
        return resultPictureFiles[index + 1].role < PictureRole::Bonus678;
    const int card = index - results;
    return card % 2 == 0 && cardFromDeckValue(card / 2).rank() != Rank::Ten;
}

void cPictureShelf::startLoading()
{
    if (requested || laterPictures.isEmpty())
        return;
    requested = true;
    lane.post(
        laneKind,
        [paths = laterPictures, scale = cCardManager::pictureScale()](const std::atomic<bool>& cancelled) {
            return QVariant::fromValue(std::make_shared<cPictureLoader::Decoded>(
                cPictureLoader::decode(paths, scale, &cancelled)));
        },
        &owner,
        [this](const QVariant& result) {
            const auto decoded = result.value<std::shared_ptr<cPictureLoader::Decoded>>();
            if (decoded && !decoded->stopped && !taken)
                install(*decoded);
        });
}

void cPictureShelf::install()
{
    if (taken || laterPictures.isEmpty())
        return;
    startLoading();
    lane.deliverReady();
    if (taken)
        return;
    // The lane is late (or closed): decoding here takes no longer than waiting for it would.
    lane.cancel(laneKind);
    cPictureLoader::Decoded decoded = cPictureLoader::decode(laterPictures, cCardManager::pictureScale());
    install(decoded);
}

void cPictureShelf::install(cPictureLoader::Decoded& decoded)
{
    taken = true;
    later.assign(laterPictures.size(), QImage());
    std::vector<QImage> loaded;
    QString error;
    if (!cPictureLoader::take(laterPictures, decoded, loaded, &error)) {
        // Told once the handler or paint that got here is over.
        QMetaObject::invokeMethod(&owner, [this, error] { failed(error); }, Qt::QueuedConnection);
        return;
    }
    // Every picture has now been read whole, so a damaged one is told at once, but only those a
    // deal may show are kept; the seldom shown are read again when first shown.
    for (int i = 0; i < laterPictures.size(); ++i)
        if (shownEveryDeal(i))
            later[i] = std::move(loaded[i]);
    colourTables = std::move(decoded.colourTables);
}

QImage cPictureShelf::laterPicture(int index)
{
    if (index < 0 || index >= static_cast<int>(later.size()))
        return {};
    QImage& picture = later[index];
    if (picture.isNull()) {
        // One of the seldom shown: read now, and kept.
        QString reason;
        QImage read = cCardManager::readPicture(laterPictures[index], cCardManager::pictureScale(), &reason);
        if (read.isNull()) {
            const QString error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(laterPictures[index]), reason);
            QMetaObject::invokeMethod(&owner, [this, error] { failed(error); }, Qt::QueuedConnection);
            return {};
        }
        picture = cPictureLoader::compact(std::move(read));
        cPictureLoader::shareColourTable(picture, colourTables);
    }
    return picture;
}

QImage cPictureShelf::pictureFor(const Picture& picture)
{
    if (picture.role != PictureRole::None && picture.role != PictureRole::Back)
        install();
    // An index outside the deck, or a picture not yet taken over, shows nothing rather than
    // stopping the program in the middle of a deal.
    const bool inDeck = picture.deckValue >= 0 && picture.deckValue < cCard::deckSize;
    const int results = static_cast<int>(std::size(resultPictureFiles)) - 1;
    switch (picture.role) {
    case PictureRole::None:
        return {};
    case PictureRole::Back:
        return back;
    case PictureRole::Card:
        return inDeck ? laterPicture(results + 2 * picture.deckValue) : QImage();
    case PictureRole::SmallCard:
        return inDeck ? laterPicture(results + 2 * picture.deckValue + 1) : QImage();
    default:
        for (int i = 0; i < results; ++i)
            if (resultPictureFiles[i + 1].role == picture.role)
                return laterPicture(i);
        return {};
    }
}

QString cPictureShelf::describe(const Picture& picture)
{
    // The window's words: the catalogues keep them under its name.
    switch (picture.role) {
    case PictureRole::None:
        return MainWindow::tr("empty card place");
    case PictureRole::Card:
    case PictureRole::SmallCard:
        if (picture.deckValue < 0 || picture.deckValue >= cCard::deckSize)
            return MainWindow::tr("card");
        return cTableNarrator::cardName(cardFromDeckValue(picture.deckValue));
    case PictureRole::Back: return MainWindow::tr("face-down card");
    case PictureRole::Win: return MainWindow::tr("Win");
    case PictureRole::Lose: return MainWindow::tr("Lose");
    case PictureRole::Push: return MainWindow::tr("Push");
    case PictureRole::Blackjack: return MainWindow::tr("Blackjack");
    case PictureRole::NoBlackjack: return MainWindow::tr("No blackjack");
    case PictureRole::Surrender: return MainWindow::tr("Surrender");
    case PictureRole::Busted: return MainWindow::tr("Busted");
    case PictureRole::Bonus7sVs7:
        return MainWindow::tr("Bonus: suited 7-7-7 against the dealer's seven");
    default: break;
    }
    if (const TableRules::Bonus* bonus = TableRules::bonusShownBy(picture.role))
        return MainWindow::tr("Bonus: %1").arg(cTableNarrator::bonusName(bonus->kind));
    return {};
}
