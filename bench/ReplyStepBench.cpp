// The longest a server reply holds the thread at one turn of the event loop: the downloader
// calls its reader once per turn, either with the next piece of the connection (16 KB at most)
// or to inflate the next step of a compressed body. Timed here: a piece of a header that never
// ends, a piece of a plain body, and one step of a gzip bomb (zeros at the highest ratio), each
// in a certificate's reply, the largest kind.
#include "app/CDownloader.h"
#include "app/ReplyReader.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <zlib.h>

namespace {

// A reader of a certificate's reply that has taken start.
std::unique_ptr<ReplyReader> Reader(const QByteArray &start)
{
    auto reader = std::make_unique<ReplyReader>(CDownloader::kCertificateReplyLimit);
    reader->Take(start);
    return reader;
}

// Pieces taken one per iteration, by a reader started afresh (untimed) before its limit.
void TakePieces(benchmark::State &state, const QByteArray &start, const QByteArray &piece)
{
    std::unique_ptr<ReplyReader> reader = Reader(start);
    qint64 taken = start.size();
    for (auto _ : state) {
        if (taken + piece.size() > CDownloader::kCertificateReplyLimit) {
            state.PauseTiming();
            reader = Reader(start);
            taken = start.size();
            state.ResumeTiming();
        }
        reader->Take(piece);
        taken += piece.size();
    }
    state.SetBytesProcessed(state.iterations() * piece.size());
}

void HeaderPiece(benchmark::State &state)
{
    TakePieces(state, "HTTP/1.1 200 OK\r\n",
               QByteArray("X-Filler: " + QByteArray(52, 'x') + "\r\n").repeated(256));
}
BENCHMARK(HeaderPiece)->Unit(benchmark::kMicrosecond);

void BodyPiece(benchmark::State &state)
{
    TakePieces(state, "HTTP/1.1 200 OK\r\n\r\n", QByteArray(ReplyBody::kStep, 'b'));
}
BENCHMARK(BodyPiece)->Unit(benchmark::kMicrosecond);

// A gzip stream of 64 MiB of zeros deflated at level 9.
QByteArray GzipZeros()
{
    const QByteArray zeros(1 << 20, '\0');
    z_stream stream{};
    deflateInit2(&stream, 9, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
    QByteArray out(1 << 20, '\0');
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    for (int i = 0; i < 64; ++i) {
        stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(zeros.constData()));
        stream.avail_in = uInt(zeros.size());
        deflate(&stream, Z_NO_FLUSH);
    }
    deflate(&stream, Z_FINISH);
    out.resize(out.size() - int(stream.avail_out));
    deflateEnd(&stream);
    return out;
}

void InflateStep(benchmark::State &state)
{
    const QByteArray start = "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\n\r\n" + GzipZeros();
    std::unique_ptr<ReplyReader> reader = Reader(start);
    for (auto _ : state) {
        if (!reader->Inflating()) {
            state.PauseTiming();
            reader = Reader(start);
            state.ResumeTiming();
        }
        reader->Inflate();
    }
    state.SetBytesProcessed(state.iterations() * ReplyBody::kStep);
}
BENCHMARK(InflateStep)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
