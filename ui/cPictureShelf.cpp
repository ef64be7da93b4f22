#include "cPictureShelf.h"

#include "MainWindow.h"
#include "model/BJ_utils.h"
#include "text/cTableNarrator.h"

#include <QDir>
#include <QMetaObject>
#include <QObject>

#include <iterator>

namespace {

// The result pictures in the order they are read at start-up. The three long-hand 21s share a
// picture but are read separately, so each keeps a picture of its own.
struct ResultPictureFile {
    PictureRole role;
    const char* file;
};
constexpr ResultPictureFile resultPictureFiles[] = {
    {PictureRole::Back, "back.gif"},
    {PictureRole::Win, "win.gif"},
    {PictureRole::Lose, "lose.gif"},
    {PictureRole::Push, "push.gif"},
    {PictureRole::Blackjack, "blackjack.gif"},
    {PictureRole::NoBlackjack, "NO_blackjack.gif"},
    {PictureRole::Surrender, "surrender.gif"},
    {PictureRole::Busted, "busted.gif"},
    {PictureRole::Bonus678, "678.gif"},
    {PictureRole::Bonus678Spades, "678spades.gif"},
    {PictureRole::Bonus678Suited, "678suited.gif"},
    {PictureRole::Bonus777, "777.gif"},
    {PictureRole::Bonus777Spades, "777spades.gif"},
    {PictureRole::Bonus777Suited, "777suited.gif"},
    {PictureRole::Bonus7sVs7, "7svs7.gif"},
    {PictureRole::Bonus5Card21, "5card21.gif"},
    {PictureRole::Bonus6Card21, "5card21.gif"},
    {PictureRole::Bonus7Card21, "5card21.gif"},
};
static_assert(resultPictureFiles[0].role == PictureRole::Back);

} // namespace

cPictureShelf::cPictureShelf(QObject& owner, std::function<void(const QString&)> failed)
    : owner(owner), failed(std::move(failed))
{
}

bool cPictureShelf::check(const QString& assetRoot, QString* error)
{
    const QDir root(assetRoot);
    QStringList paths;
    for (const auto& entry : resultPictureFiles)
        paths << root.filePath(QStringLiteral("Cards/") + QLatin1String(entry.file));
    paths << cCardManager::picturePaths(BJ_utils::deck, assetRoot);
    // Every picture is checked before the window appears; of them the first frame shows only the
    // card back, which is decoded now.
    QPixmap back;
    if (!cCardManager::checkPictures(paths, error) || !cCardManager::loadPicture(paths.front(), back, error))
        return false;
    resultPictures[PictureRole::Back] = back;
    paths.removeFirst();
    laterPictures = paths;
    return true;
}

void cPictureShelf::startLoading()
{
    if (loader.started() || laterPictures.isEmpty())
        return;
    loader.start(laterPictures, cCardManager::pictureScale(), [this] {
        QMetaObject::invokeMethod(&owner, [this] { install(); }, Qt::QueuedConnection);
    });
}

void cPictureShelf::install()
{
    startLoading();
    if (!loader.started() || taken)
        return;
    taken = true;
    std::vector<QPixmap> loaded;
    QString error;
    if (!loader.take(loaded, &error)) {
        // Told once the handler or paint that got here is over.
        QMetaObject::invokeMethod(&owner, [this, error] { failed(error); }, Qt::QueuedConnection);
        return;
    }
    const auto cards = loaded.begin() + static_cast<long>(std::size(resultPictureFiles) - 1);
    for (auto picture = loaded.begin(); picture != cards; ++picture)
        resultPictures[resultPictureFiles[picture - loaded.begin() + 1].role] = *picture;
    cardManager.setPictures({cards, loaded.end()});
}

QPixmap cPictureShelf::pictureFor(const Picture& picture)
{
    if (picture.role != PictureRole::None && picture.role != PictureRole::Back)
        install();
    switch (picture.role) {
    case PictureRole::None:
        return {};
    case PictureRole::Card:
        return cardManager.getImage(picture.deckValue);
    case PictureRole::SmallCard:
        return cardManager.getSmallImage(picture.deckValue);
    default: {
        const auto found = resultPictures.find(picture.role);
        return found == resultPictures.end() ? QPixmap() : found->second;
    }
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
    case PictureRole::Bonus678: return MainWindow::tr("Bonus: 6-7-8");
    case PictureRole::Bonus678Spades: return MainWindow::tr("Bonus: 6-7-8 of spades");
    case PictureRole::Bonus678Suited: return MainWindow::tr("Bonus: suited 6-7-8");
    case PictureRole::Bonus777: return MainWindow::tr("Bonus: 7-7-7");
    case PictureRole::Bonus777Spades: return MainWindow::tr("Bonus: 7-7-7 of spades");
    case PictureRole::Bonus777Suited: return MainWindow::tr("Bonus: suited 7-7-7");
    case PictureRole::Bonus7sVs7:
        return MainWindow::tr("Bonus: suited 7-7-7 against the dealer's seven");
    case PictureRole::Bonus5Card21: return MainWindow::tr("Bonus: five-card 21");
    case PictureRole::Bonus6Card21: return MainWindow::tr("Bonus: six-card 21");
    case PictureRole::Bonus7Card21: return MainWindow::tr("Bonus: seven or more card 21");
    }
    return {};
}
