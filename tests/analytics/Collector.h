// A tiny HTTP/1.1 server on 127.0.0.1 that records every request it receives, standing in for
// the analytics service. It answers with a chosen status, or never answers at all.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QTcpServer>
#include <QUrl>

#include <functional>
#include <vector>

class QTcpSocket;

namespace tarvel::test {

struct CollectedRequest {
    QByteArray method;
    QByteArray target;                    // path and query, as sent
    QMap<QByteArray, QByteArray> headers; // names in lower case
    QByteArray body;
};

class Collector : public QObject {
public:
    Collector();

    QUrl baseUrl() const;
    void answerWith(int status, QByteArray extraHeaders = {});
    void neverAnswer() { silent_ = true; }

    const std::vector<CollectedRequest>& requests() const { return requests_; }
    // Runs the event loop until `count` requests have arrived (at most maxMs).
    bool waitForRequests(std::size_t count, int maxMs = 10000);

private:
    void readFrom(QTcpSocket* socket);

    QTcpServer server_;
    QMap<QTcpSocket*, QByteArray> buffers_;
    std::vector<CollectedRequest> requests_;
    int status_ = 204;
    QByteArray extraHeaders_;
    bool silent_ = false;
};

// Runs the event loop until the condition holds (at most maxMs); returns the condition.
bool spinUntil(const std::function<bool()>& condition, int maxMs = 10000);

// The network needs an application object; the tests make one the first time they need it.
void ensureApplication();

} // namespace tarvel::test
