#include "app/start_screen.h"

#include <vector>

#include "league/files.h"
#include "league/version.h"

namespace kelvaro {
namespace {

// Rows 1 to 15 of the ball; bit k is the k-th character from the right.
const char* const BallRows[15] = {
    "000001111111100000", "000111000100011000", "001110000011100100", "011111000111110110", "011111111111111110",
    "111111000111110001", "101110000011100001", "110001000100010001", "100000111000001111", "110001111100011111",
    "011111111111111110", "010001111100011110", "001000111000001100", "000111000100011000", "000001111111100000"};

const std::string Title = std::string("Kelvaro V") + ProgramVersion;
const char* const Subtitle = "(Statistik der deutschen Ligen)";

// The ball frame: rows of balls at these lefts, from the left column to the right one.
constexpr int FrameLeft = 197;
constexpr int FrameRightColumn = 575;

// The left edge at which a text in the canvas's current font stands centred
// between the outer edges of the frame's two columns; a half pixel rounds
// to the right.
int FrameCentredX(const Canvas& canvas, const std::string& text, int ballWidth) {
  const int frameEnd = FrameRightColumn + ballWidth;  // one past the frame's last pixel
  return (FrameLeft + frameEnd - canvas.textWidth(text) + 1) / 2;
}

}  // namespace

void StartScreen::prepare(Canvas& canvas, const std::string& programFolder) {
  // The ball as one drawing of its runs of black pixels: it is put into the
  // frame 70 times, and the canvas records each copy.
  std::vector<QRect> runs;
  for (int r = 1; r <= 15; ++r) {
    const std::string bits = BallRows[r - 1];
    const auto black = [&](int k) { return k < 18 && bits[bits.size() - 1 - k] == '1'; };
    for (int k = 0; k < 18; ++k) {
      if (!black(k)) continue;
      const int first = k;
      while (black(k + 1)) ++k;
      runs.push_back(QRect(first, r, k - first + 1, 1));
    }
  }
  canvas.pixelRuns(120, 24, runs, 0);
  m_ball = canvas.saveArea(120, 24, 138, 39);
  canvas.fillRect(120, 24, 138, 39, 15);

  const std::string logo = FindFileNoCase(programFolder, "BL_Logo.jpg");
  if (!logo.empty()) m_logo.load(QString::fromStdString(logo));
}

void StartScreen::draw(Canvas& canvas) const {
  canvas.clearToWhite();
  for (int k = 0; k <= 18; ++k) {
    canvas.picture(FrameLeft + 21 * k, 42, m_ball);
    canvas.picture(FrameLeft + 21 * k, 348, m_ball);
  }
  for (int k = 0; k <= 15; ++k) {
    canvas.picture(FrameLeft, 60 + 18 * k, m_ball);
    canvas.picture(FrameRightColumn, 60 + 18 * k, m_ball);
  }
  if (!m_logo.isNull()) {
    for (int y : {22, 147, 272}) {
      canvas.picture(18, y, m_logo);
      canvas.picture(680, y, m_logo);
    }
  }
  // Title and subtitle centred in the frame, whatever the width of the
  // font's letters.
  canvas.selectFont(20);
  canvas.text(FrameCentredX(canvas, Title, m_ball.width()), 65, Title);
  canvas.selectFont(8);
  canvas.text(FrameCentredX(canvas, Subtitle, m_ball.width()), 93, Subtitle);
}

}  // namespace kelvaro
