// Under Node the runner sees the environment it was started with, as a native process does, and reads its
// wasm from the disk (this Emscripten would fetch it by URL, which Node's own fetch refuses for a path).
if (typeof process === 'object' && typeof require === 'function') {
  Module['wasmBinary'] = require('fs').readFileSync(__filename.replace(/\.js$/, '.wasm'));
  Module['preRun'] = Module['preRun'] || [];
  Module['preRun'].push(function () { Object.assign(ENV, process.env); });
}
