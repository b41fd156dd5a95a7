/*
 * Carries out one queued turn on a page's builder: check or build first, then pictures, then
 * layout, and after it the tap, the fragment and the strips. The closing fields are copied from
 * the builder whichever steps ran, so a turn without a layout still reports its current state.
 */
#include "engine/web/PageJob.h"

namespace engine {

void RunPageJob(PageWork& work) {
  PageBuilder& builder = work.builder;
  const PageJob& job = work.job;
  PageJobResult& result = work.result;
  result = PageJobResult();
  if (job.check) {
    result.refused = builder.Check(*job.check);
    result.stylesheets = builder.outline().stylesheets;
    result.base = builder.outline().base;
  } else if (job.build) {
    result.refused = builder.Build(*job.build);
    result.built = result.refused.empty();
  } else if (job.own) {
    builder.BuildOwn(*job.own);
    result.built = true;
  }
  if (job.pictures) builder.SetPictures(*job.pictures);
  if (job.width > 0 && !work.abandoned.load()) {
    builder.Layout(job.width, job.view_height, job.scale);
    if (job.tap) result.link = builder.LinkAt(job.tap->first, job.tap->second);
    if (!job.fragment.empty()) result.anchor = builder.AnchorTop(job.fragment);
    PageCanvas canvas;
    for (const int index : job.strips) {
      // Tested before each strip: abandoning costs at most the strip in progress, and those
      // already painted stay in the result.
      if (work.abandoned.load()) break;
      canvas.Reset(job.strip_width, job.strip_height, builder.background());
      // Strip 3 at 256 px high starts at device row 768.
      builder.Paint(canvas, job.scale, index * job.strip_height);
      result.strips.push_back(
          PaintedStrip{index, job.strip_width, builder.layoutSerial(), canvas.pixels()});
    }
  }
  result.layout = builder.layoutSerial();
  result.height = builder.height();
  result.background = builder.background();
  result.title = builder.title();
  result.picture_requests = builder.TakePictureRequests();
  result.notes = builder.TakeNotes();
}

}  // namespace engine
