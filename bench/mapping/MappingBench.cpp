// Reply mapping against plain JSON parsing, and form encoding of a request record.
#include "home/HomeLikeResponse.h"
#include "kit/net/BasePageParam.h"
#include "platform/model/FormEncoder.h"
#include "platform/model/RecordMapper.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

namespace {

constexpr int kLikeItems = 20;

// A request record of ten fields in all, four of them from its bases.
struct SearchPageParam : BasePageParam {
    QString keyword = QStringLiteral("会展 exhibition hall");
    qint64 seat_id = 3;
    qint64 pid = 12;
    QString area = QStringLiteral("Hall 5 / North");
    QString sort = QStringLiteral("create_time desc");
    std::optional<qint64> is_app = 1;
};
// Boost.Describe sees only the fields listed here. A field added to the struct but not to this
// list compiles without a warning and stays out of everything that walks the descriptors.
BOOST_DESCRIBE_STRUCT(SearchPageParam, (BasePageParam), (keyword, seat_id, pid, area, sort, is_app))

// Every text field gets a distinct text, every number a value, each item one category link.
template <class T> void fillText(T &record, int item) {
    // Each descriptor's pointer is a compile-time constant, so the field's type picks the branch
    // during compilation. Fields of other types, such as nested records and lists, keep their
    // defaults, which is why the caller fills link.cate separately.
    boost::mp11::mp_for_each<decltype(model::memberDescriptors<T>())>([&](auto member) {
        auto &field = record.*member.pointer;
        using Field = std::decay_t<decltype(field)>;
        // For item 3, a text field named title becomes "title 3 展会" and a number becomes 3 % 2 =
        // 1. The Chinese characters put multi-byte UTF-8 into the reply.
        if constexpr (std::is_same_v<Field, QString>)
            field = QStringLiteral("%1 %2 展会").arg(QString::fromLatin1(member.name)).arg(item);
        else if constexpr (std::is_same_v<Field, qint64>)
            field = item % 2;
    });
}

QByteArray guessLikeReply() {
    HomeLikeResponse reply;
    reply.success = true;
    reply.data.total_pages = 3;
    for (int i = 0; i < kLikeItems; ++i) {
        HomeLikeDM item;
        fillText(item, i);
        HomeLikeInCateDM link;
        fillText(link, i);
        fillText(link.cate, i);
        // The link is copied into the item here, so it and its category must be filled before this
        // step.
        item.inCate = {link};
        reply.data.list << item;
    }
    return QJsonDocument(model::RecordMapper::toJson(reply)).toJson(QJsonDocument::Compact);
}

const QByteArray &replyBytes() {
    // Built on the first call and kept for the whole run. The benchmarks call this before their
    // loops, so building the reply is never timed and they all read the same bytes.
    static const QByteArray bytes = guessLikeReply();
    return bytes;
}

void BM_ParseGuessLikeReply(benchmark::State &state) {
    const QByteArray &bytes = replyBytes();
    for (auto _ : state) {
        QJsonDocument document = QJsonDocument::fromJson(bytes);
        benchmark::DoNotOptimize(document);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_ParseGuessLikeReply);

// Mapping starts from the raw bytes, not from a parsed document, so its time includes reading the
// JSON.
void BM_MapGuessLikeReply(benchmark::State &state) {
    const QByteArray &bytes = replyBytes();
    if (model::RecordMapper::fromJsonBytes<HomeLikeResponse>(bytes)->data.list.size() != kLikeItems)
        state.SkipWithError("the reply did not map");
    for (auto _ : state) {
        std::optional<HomeLikeResponse> reply =
            model::RecordMapper::fromJsonBytes<HomeLikeResponse>(bytes);
        benchmark::DoNotOptimize(reply);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_MapGuessLikeReply);

// The ratio comes from parsing and mapping taken in turns within one run, so a slow spell of
// the shared machine falls on both alike.
double g_mapToParse = 0;

// The library may run this function several times while it settles on an iteration count. The sums
// start at zero in each run, and the ratio of the last run is the one main prints.
void BM_MapAndParseInTurns(benchmark::State &state) {
    using Clock = std::chrono::steady_clock;
    const QByteArray &bytes = replyBytes();
    Clock::duration parsing{}, mapping{};
    for (auto _ : state) {
        // Each part ends with its result gone, as in the loops above.
        const auto start = Clock::now();
        {
            QJsonDocument document = QJsonDocument::fromJson(bytes);
            benchmark::DoNotOptimize(document);
        }
        const auto parsed = Clock::now();
        {
            std::optional<HomeLikeResponse> reply =
                model::RecordMapper::fromJsonBytes<HomeLikeResponse>(bytes);
            benchmark::DoNotOptimize(reply);
        }
        const auto mapped = Clock::now();
        parsing += parsed - start;
        mapping += mapped - parsed;
    }
    // The clock's unit cancels out. With 100 ms of parsing and 125 ms of mapping the ratio is
    // 1.25, which main also prints as a speed of 1 / 1.25 = 0.80.
    g_mapToParse = double(mapping.count()) / double(parsing.count());
    state.counters["map/parse"] = g_mapToParse;
}
BENCHMARK(BM_MapAndParseInTurns);

void BM_EncodeFormBody(benchmark::State &state) {
    const SearchPageParam param;
    for (auto _ : state) {
        QByteArray body = model::FormEncoder::encode(model::RecordMapper::toForm(param));
        benchmark::DoNotOptimize(body);
    }
}
BENCHMARK(BM_EncodeFormBody);

} // namespace

int main(int argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // The ratio stays 0 when a benchmark filter leaves out the run that sets it; the check then
    // skips the line and its division.
    if (g_mapToParse > 0)
        std::printf("mapping/parsing time ratio: %.2f (mapping runs at %.2fx the speed of "
                    "QJsonDocument parsing alone; goal >= 0.70)\n",
                    g_mapToParse, 1 / g_mapToParse);
    benchmark::Shutdown();
    return 0;
}
