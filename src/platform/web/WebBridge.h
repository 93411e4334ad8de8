#pragma once
// The browser side of the web platform (web_runtime.js), as the C++ side calls it.

extern "C" {
// Page and drawing.
void plovrin_canvas_size(int* w, int* h);
float plovrin_pixel_ratio();  // canvas pixels per CSS pixel
int plovrin_gl_open();        // 0: no WebGL
// The atlas's pages: each is added with its file at the start, and its texture is 0 until it has come (asking
// for it hurries it); the progress, 0 to 1, is of the pages on their way.
void plovrin_page_add(int page, const char* file);
int plovrin_page_texture(int page);
float plovrin_pages_progress();
// Clears to (r, g, b), then draws `count` vertices; `runs` of 7 ints: texture, first vertex, vertex count,
// scissor x, y, w, h (w < 0: none). `wholes` has 8 floats a quad: its texture rectangle and the canvas
// points of its corners (u0, v0) and (u1, v1) before it was cut to a piece, for a browser that draws the
// piece as its whole clipped to the piece (Canvas 2D).
void plovrin_gl_draw(int w, int h, int r, int g, int b, const void* vertices, const float* wholes, int count,
                     const int* runs, int runCount);
// Textures made so far: a frame drawn with a texture made since may show something new with the same quads.
int plovrin_textures_made();
int plovrin_text_make(const char* text, int linePx, int anchor, int r, int g, int b, int* w, int* h);
void plovrin_texture_free(int id);
void plovrin_first_frame();
void plovrin_listen();
// Storage (web_store.js): the save, read before main ran, from the browser's database where a write lasts, or
// from localStorage where there is none.
int plovrin_storage_durable();  // 1: the save is kept in the database; 0: only in localStorage
int plovrin_storage_origin();   // 0: there was no save; 1: it came from the database; 2: from localStorage
char* plovrin_storage_get(const char* key, int* length);  // malloc'd (NULs and all), or null
// A WebStore::Outcome now, or -1: the write waits for its turn, and its outcome comes to plovrin_storage_settled.
int plovrin_storage_set(const char* key, const char* value);
// The value as it was read is copied exactly, under a name of its own nothing uses yet, before the next set
// writes anything; its name (malloc'd), or null when there is nothing to copy.
char* plovrin_storage_keep_aside(const char* key);
void plovrin_storage_persist();
// Sound.
int plovrin_audio_open();
void plovrin_audio_play(int voice, const char* clip, int loop, float volume);
void plovrin_audio_pause(int voice);
void plovrin_audio_resume(int voice);
void plovrin_audio_stop(int voice);
void plovrin_audio_oneshot(const char* clip, float volume);
void plovrin_audio_suspend(int hidden);
// The device.
void plovrin_vibrate(int ms);
void plovrin_open_url(const char* url);
void plovrin_log(const char* line);
void plovrin_notice(const char* line);    // shown on the page, not only in the console
void plovrin_quit();                      // a page cannot close itself: it leaves as the page says
int plovrin_copy_text(const char* text);  // 0 when the page has no clipboard to write to
// Asks for text in the page's own box; the answer comes back through plovrin_text_answer, a cancel as Back.
void plovrin_ask_text(const char* question, const char* current);
// The page's address with `fragment` ("#..."), shared with `text` or copied; 0 when it can do neither.
int plovrin_share_link(const char* fragment, const char* text);
// A challenge link the page was opened with, taken off its address: malloc'd, or null.
char* plovrin_take_link();
// The board (board_runtime.js): its address as the page gives it (malloc'd), or null for none; a fetch whose
// answer comes back through plovrin_board_answer.
char* plovrin_board_address();
void plovrin_board_fetch(int ticket, const char* method, const char* url, const char* body, const char* bearer);
}
