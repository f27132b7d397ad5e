// The test collector: parses request line, headers and a Content-Length body, keep-alive aware.
#include "Collector.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QList>
#include <QNetworkProxy>
#include <QTcpSocket>
#include <QTimer>

namespace tarvel::test {

// Runs a small HTTP server on the event loop of the test's own thread. Bytes gather in a buffer
// per socket until a whole request stands there; it is then recorded and, unless the collector is
// silent, answered with the current status and extra headers. Requests come in only while events
// are processed, so a test waits through spinUntil, with the application created beforehand.
Collector::Collector()
{
    // Port 0 lets the system pick a free one; baseUrl reads it back.
    server_.listen(QHostAddress::LocalHost, 0);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        // One signal may stand for several waiting connections, so the queue is emptied.
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
        }
    });
}

QUrl Collector::baseUrl() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()));
}

void Collector::answerWith(int status, QByteArray extraHeaders)
{
    status_ = status;
    extraHeaders_ = std::move(extraHeaders);
    silent_ = false;
}

void Collector::readFrom(QTcpSocket* socket)
{
    QByteArray& buffer = buffers_[socket];
    buffer += socket->readAll();
    // One read may bring several requests, or just part of one, which stays buffered for the next.
    for (;;) {
        const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
        if (headEnd < 0)
            return;
        const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
        CollectedRequest request;
        const QList<QByteArray> requestLine = lines.front().trimmed().split(' ');
        request.method = requestLine.value(0);
        request.target = requestLine.value(1);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon > 0)
                request.headers[lines[i].left(colon).trimmed().toLower()] = lines[i].mid(colon + 1).trimmed();
        }
        const qsizetype length = request.headers.value("content-length", "0").toLongLong();
        // With the head ending at 100 and a length of 20, 124 bytes must be there: the blank
        // line's separator takes 4.
        if (buffer.size() < headEnd + 4 + length)
            return;
        request.body = buffer.mid(headEnd + 4, length);
        buffer.remove(0, headEnd + 4 + length);
        requests_.push_back(request);
        if (!silent_) {
            // The extra headers need their own closing line break, since the one added here ends
            // the head.
            socket->write("HTTP/1.1 " + QByteArray::number(status_) + " Answer\r\nContent-Length: 0\r\n" +
                          extraHeaders_ + "\r\n");
        }
    }
}

bool Collector::waitForRequests(std::size_t count, int maxMs)
{
    return spinUntil([&] { return requests_.size() >= count; }, maxMs);
}

bool spinUntil(const std::function<bool()>& condition, int maxMs)
{
    const QDeadlineTimer deadline(maxMs);
    // Without this tick, processEvents could block past the deadline when nothing else happens.
    QTimer wakeUp; // so that waiting for events never outlives the deadline by much
    wakeUp.start(10);
    while (!condition() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return condition();
}

void ensureApplication()
{
    if (QCoreApplication::instance())
        return;
    // Static, because QCoreApplication keeps referring to argc and argv after this function
    // returns.
    static int argc = 1;
    static char name[] = "test_analytics";
    static char* argv[] = {name, nullptr};
    new QCoreApplication(argc, argv); // lives as long as the test program
    // Whatever the machine's proxy settings, the collector is reached directly.
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
}

} // namespace tarvel::test
