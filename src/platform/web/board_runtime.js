// The browser side of the board link. Before the game starts the page settles which board it speaks to: the
// `board` setting of its address's query, else its own origin when that origin is a board (its /health answers
// with "ok"), asked for at most two seconds beside the page's other loads. A board origin is remembered, so the
// page opened offline from the service worker's copy still keeps its runs for its board. Each request is a
// fetch; its answer goes to the game between frames, status 0 when no answer came.
mergeInto(LibraryManager.library, {
  $PB__postset: 'PB.init();',
  $PB: {
    address: null,
    remembered: 'plovrin-board-origin',
    init: function () {
      if (typeof location === 'undefined' || !/^https?:$/.test(location.protocol)) return;
      var asked = new URLSearchParams(location.search).get('board');
      if (asked !== null) { PB.address = asked; return; }
      var settled = false;
      var settle = function (isBoard) {
        if (settled) return;
        settled = true;
        try {
          if (isBoard === true) localStorage.setItem(PB.remembered, location.origin);
          else if (isBoard === false) localStorage.removeItem(PB.remembered);
          if (isBoard === true || (isBoard === null && localStorage.getItem(PB.remembered) === location.origin))
            PB.address = location.origin;
        } catch (e) {
          if (isBoard === true) PB.address = location.origin;
        }
        removeRunDependency('plovrin-board');
      };
      addRunDependency('plovrin-board');
      setTimeout(function () { settle(null); }, 2000);
      fetch(location.origin + '/health', { cache: 'no-store', credentials: 'omit' })
        .then(function (r) { return r.json(); })
        .then(function (j) { settle(j !== null && typeof j === 'object' && typeof j.ok === 'boolean'); },
              // A page that is not JSON is no board; no answer at all leaves it to what was remembered.
              function (e) { settle(e instanceof SyntaxError ? false : null); });
    },
  },
  plovrin_board_address__deps: ['$PB'],
  plovrin_board_address: function () {
    if (PB.address === null) return 0;
    var n = lengthBytesUTF8(PB.address) + 1;
    var p = _malloc(n);
    stringToUTF8(PB.address, p, n);
    return p;
  },
  plovrin_board_fetch__deps: ['$PB'],
  plovrin_board_fetch: function (ticket, methodPtr, urlPtr, bodyPtr, bearerPtr) {
    var opts = { method: UTF8ToString(methodPtr), cache: 'no-store', credentials: 'omit', headers: {} };
    var body = UTF8ToString(bodyPtr), bearer = UTF8ToString(bearerPtr);
    if (body) { opts.body = body; opts.headers['Content-Type'] = 'application/json'; }
    if (bearer) opts.headers['Authorization'] = 'Bearer ' + bearer;
    var ctrl = typeof AbortController === 'function' ? new AbortController() : null;
    if (ctrl) { opts.signal = ctrl.signal; setTimeout(function () { ctrl.abort(); }, 10000); }
    var answer = function (status, text, wait) {
      var n = lengthBytesUTF8(text) + 1, p = _malloc(n);
      stringToUTF8(text, p, n);
      _plovrin_board_answer(ticket, status, p, wait);
      _free(p);
    };
    fetch(UTF8ToString(urlPtr), opts).then(function (r) {
      var wait = /^[0-9]{1,6}$/.test(r.headers.get('Retry-After') || '') ? parseInt(r.headers.get('Retry-After'), 10) : -1;
      return r.text().then(function (text) { answer(r.status, text, wait); });
    }).catch(function () { answer(0, '', -1); });
  },
});
