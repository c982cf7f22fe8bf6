#pragma once

#include "kit/net/QZBaseRequest.h"

// The completion of every request entry: (error, absent) on a transport failure, (absent, reply)
// otherwise; a reply that is not JSON gives (absent, absent).
template <class Resp>
using QZCompletion =
    std::function<void(const std::optional<QZError> &, const std::optional<Resp> &)>;

// The public entries shared by QZApiRequest and SessionRequest; Entry supplies reqWithParam.
// A `context` destroyed before the answer drops the completion.
template <class Entry> class QZRequestEntry {
public:
    template <class Resp, class Param>
    static void postWithParam(const Param &param, const QString &apiPath,
                              QZCompletion<Resp> completed, QObject *context = nullptr) {
        Entry::template reqWithParam<Resp>(param, apiPath, kQZMethodPost, kQZFormatForm,
                                           std::move(completed), context);
    }

    template <class Resp, class Param>
    static void getWithParam(const Param &param, const QString &apiPath,
                             QZCompletion<Resp> completed, QObject *context = nullptr) {
        Entry::template reqWithParam<Resp>(param, apiPath, kQZMethodGet, kQZFormatForm,
                                           std::move(completed), context);
    }

    template <class Resp, class Param>
    static void jsonWithParam(const Param &param, const QString &apiPath,
                              QZCompletion<Resp> completed, QObject *context = nullptr) {
        Entry::template reqWithParam<Resp>(param, apiPath, kQZMethodPost, kQZFormatJson,
                                           std::move(completed), context);
    }
};

// The request entry for calls that need no signed-in user. Path, method and format of the call
// being started sit in process-wide slots that its hooks answer; the proxy reads them at once.
class QZApiRequest : public QZBaseRequest, public QZRequestEntry<QZApiRequest> {
public:
    static QString requestApiPath();
    static int requestMethod();
    static int requestSerializerType();

    template <class Resp, class Param>
    static void reqWithParam(const Param &param, const QString &apiPath, int reqMethod,
                             int reqSerialize, QZCompletion<Resp> completed,
                             QObject *context = nullptr) {
        setSlots(apiPath, reqMethod, reqSerialize);
        requestWithParam<QZApiRequest, Resp>(
            param, context,
            [completed](const std::optional<Resp> &response) { completed(std::nullopt, response); },
            [completed](const QZError &error) { completed(error, std::nullopt); });
    }

private:
    static void setSlots(const QString &path, int method, int format);
};
