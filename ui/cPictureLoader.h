#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <functional>
#include <mutex>
#include <condition_variable>
#include <thread>
#include <vector>

// Decodes a list of picture files on a thread of its own once the window is up, so that only the
// pictures of the first frame are decoded before it. Each picture is decoded as
// cCardManager::readPicture reads it and kept compact: with its colour table, a byte a pixel,
// when that holds it pixel for pixel (the game's GIFs have a few dozen colours), a quarter of
// the memory of the display's four bytes. A place turns it into a pixmap when it shows it.
class cPictureLoader {
public:
    cPictureLoader() = default;
    cPictureLoader(const cPictureLoader&) = delete;
    cPictureLoader& operator=(const cPictureLoader&) = delete;
    // Stops a decode still running and waits for it.
    ~cPictureLoader();

    // Starts decoding `paths` at the picture scale `scale`; `done` runs on the decoding thread when
    // the last one is decoded (or the first one failed). Starts once.
    void start(QStringList paths, int scale, std::function<void()> done = {});
    bool started() const { return worker.joinable(); }

    // Waits for the decode, then hands over the pictures, one per path in order. When a file
    // could not be decoded, returns false with the first such file in the order of the paths
    // reported as cCardManager reports it ("<path>: <reason>", and its position), and no
    // picture. Call once, on the user-interface thread.
    bool take(std::vector<QImage>& pictures, QString* error = nullptr, int* failedIndex = nullptr);

    // The picture made ready for display: in the format a pixmap of it takes on this screen.
    static QImage readyForDisplay(QImage image);
    // The picture with its colour table when that gives back readyForDisplay()'s pixels exactly,
    // else ready for display.
    static QImage compact(QImage image);
    // The pixmap a place shows of a picture decoded here.
    static QPixmap pixmapOf(const QImage& picture);

private:
    QStringList paths;
    std::vector<QImage> images;
    std::vector<QString> reasons;

    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::jthread worker;
};
