// The save in the browser, where a finished write lasts: IndexedDB, each write one transaction of strict
// durability, so a write is on the disk when the game hears it is done. localStorage, which the browser writes
// to its disk only now and then, is kept for what IndexedDB cannot do.
//
// - The save is read before main runs. A save in localStorage (an older version's, or one written while
//   IndexedDB refused) comes first: the game writes it on into IndexedDB at once.
// - localStorage's save is removed only once IndexedDB holds a save that replaces it, and the database keeps the
//   digests of the localStorage saves it has replaced: a removal the browser never took to its disk cannot bring
//   an old save back.
// - Writes go in order, one transaction at a time; a save that arrives meanwhile waits, and only the newest
//   waiting one is written.
// - A copy of a damaged save is written in the same transaction as the save that replaces it, and copies kept
//   in localStorage move into the database with the first save written there.
// - Where IndexedDB is missing or refuses a write (a private window, no room), the save goes to localStorage.
mergeInto(LibraryManager.library, {
  $PS__postset: 'PS.init();',
  $PS: {
    KEY: 'plovrin-save', ASIDE: 'plovrin-save.unreadable-', REPLACED: 'plovrin-save.replaced-local',
    DB: 'plovrin', STORE: 'save',
    db: null,          // the open database, or null
    durable: false,    // whether the save is in the database at all this session
    raw: null,         // the save as it was read, whatever kind of value the storage held
    origin: 0,         // 0: no save; 1: the database's; 2: localStorage's
    replaced: [],      // digests of localStorage saves the database's save replaces, newest last
    localSaves: [],    // digests of every save localStorage may hold on its disk, until one in the database replaces them
    localAsides: {},   // copies kept only in localStorage: name to value
    dbNames: {},       // names the database holds
    names: {},         // every name a copy has or is about to have, wherever it is
    asides: [],        // [name, value]: copies to write before the next save
    next: null,        // the newest save waiting for its transaction
    busy: false,
    init: function () {
      addOnPreRun(function () {
        addRunDependency('plovrin-save');
        PS.load().then(function () { removeRunDependency('plovrin-save'); });
      });
    },
    // A digest of a text, with its length: two 32-bit FNV-like lanes over its UTF-16 units.
    digest: function (s) {
      var a = 0x811c9dc5, b = 0x9747b28c;
      for (var i = 0; i < s.length; ++i) {
        var c = s.charCodeAt(i);
        a = Math.imul(a ^ c, 16777619);
        b = Math.imul(b ^ c, 0x5bd1e995) ^ (b >>> 15);
      }
      return s.length + ':' + (a >>> 0).toString(36) + ':' + (b >>> 0).toString(36);
    },
    readLocal: function () {
      var found = { save: null, asides: {} };
      try {
        var ls = window.localStorage;
        found.save = ls.getItem(PS.KEY);
        for (var i = 0; i < ls.length; ++i) {
          var k = ls.key(i);
          if (k !== null && k.indexOf(PS.ASIDE) === 0) found.asides[k] = ls.getItem(k);
        }
      } catch (e) {}
      return found;
    },
    open: function () {
      return new Promise(function (ok, bad) {
        var q;
        try { q = indexedDB.open(PS.DB, 1); } catch (e) { bad(e); return; }
        q.onupgradeneeded = function () { q.result.createObjectStore(PS.STORE); };
        q.onsuccess = function () {
          var db = q.result;
          db.onclose = function () { if (PS.db === db) PS.db = null; };  // the browser closed it (its data cleared)
          db.onversionchange = function () { db.close(); if (PS.db === db) PS.db = null; };
          ok(db);
        };
        q.onerror = function (e) { e.preventDefault(); bad(q.error); };
      });
    },
    read: function (db) {
      return new Promise(function (ok, bad) {
        var out = { save: undefined, replaced: [], keys: [] };
        var tx = db.transaction(PS.STORE, 'readonly'), st = tx.objectStore(PS.STORE);
        st.get(PS.KEY).onsuccess = function (e) { out.save = e.target.result; };
        st.get(PS.REPLACED).onsuccess = function (e) { if (Array.isArray(e.target.result)) out.replaced = e.target.result; };
        st.getAllKeys().onsuccess = function (e) { out.keys = e.target.result; };
        tx.oncomplete = function () { ok(out); };
        tx.onabort = function () { bad(tx.error); };
      });
    },
    load: function () {
      var local = PS.readLocal();
      PS.localAsides = local.asides;
      for (var k in local.asides) PS.names[k] = 1;
      if (local.save !== null) PS.localSaves.push(PS.digest(local.save));
      var take = function (value, origin) {
        PS.raw = value === undefined ? null : value;
        PS.origin = PS.raw === null ? 0 : origin;
      };
      if (typeof indexedDB === 'undefined' || !indexedDB) { take(local.save, 2); return Promise.resolve(); }
      return PS.open().then(function (db) {
        return PS.read(db).then(function (stored) {
          PS.db = db;
          PS.durable = true;
          PS.replaced = stored.replaced;
          stored.keys.forEach(function (n) { PS.dbNames[n] = 1; PS.names[n] = 1; });
          if (local.save !== null && PS.replaced.indexOf(PS.localSaves[0]) < 0) { take(local.save, 2); return; }
          take(stored.save, 1);
          if (local.save !== null) {  // carried over already: its removal never reached the disk
            try { window.localStorage.removeItem(PS.KEY); } catch (e) {}
            PS.localSaves = [];
          }
        });
      }).catch(function (e) {
        console.warn('the browser\'s database is not open (' + e + ')');
        PS.db = null;
        PS.durable = false;
        take(local.save, 2);
      });
    },
    newName: function () {
      var base = PS.ASIDE + Date.now(), name = base;
      for (var n = 1; PS.names[name]; ++n) name = base + '-' + n;
      PS.names[name] = 1;
      return name;
    },
    // The game's answer for a write: 0, kept in the database; 1, kept in localStorage only; 2, kept nowhere.
    settle: function (outcome) {
      _plovrin_storage_settled(outcome);
    },
    pump: function () {
      if (PS.busy || PS.next === null) return;
      var value = PS.next;
      PS.next = null;
      PS.busy = true;
      PS.commit(value, function (outcome) {
        PS.busy = false;
        PS.settle(outcome);
        PS.pump();
      });
    },
    // One strict transaction: the copies waiting, the copies localStorage holds, what it replaces there, the save.
    commit: function (value, done) {
      var tx = null, asides = PS.asides.slice(), moved = [], localSaves = PS.localSaves.slice();
      var replaced = PS.replaced;
      try {
        if (!PS.db) throw new Error('the database is closed');
        tx = PS.db.transaction(PS.STORE, 'readwrite', { durability: 'strict' });
        var st = tx.objectStore(PS.STORE);
        asides.forEach(function (a) { st.put(a[1], a[0]); });
        for (var k in PS.localAsides) {
          var name = PS.dbNames[k] ? PS.newName() : k;
          st.put(PS.localAsides[k], name);
          moved.push([k, name]);
        }
        if (localSaves.length) {
          replaced = replaced.concat(localSaves.filter(function (d) { return replaced.indexOf(d) < 0; })).slice(-100);
          st.put(replaced, PS.REPLACED);
        }
        st.put(value, PS.KEY);
      } catch (e) {
        if (tx) try { tx.abort(); } catch (x) {}
        if (!PS.db) PS.reopen();
        done(PS.writeLocal(value));
        return;
      }
      tx.oncomplete = function () {
        PS.replaced = replaced;
        asides.forEach(function (a) { PS.dbNames[a[0]] = 1; });
        PS.asides = PS.asides.slice(asides.length);
        try {
          var ls = window.localStorage;
          moved.forEach(function (m) { PS.dbNames[m[1]] = 1; delete PS.localAsides[m[0]]; ls.removeItem(m[0]); });
          // localStorage's save is removed only if nothing wrote it again meanwhile.
          if (localSaves.length && PS.localSaves.length === localSaves.length) { ls.removeItem(PS.KEY); PS.localSaves = []; }
        } catch (e) {}
        PS.saved(value);
        done(0);
      };
      tx.onabort = function () { done(PS.writeLocal(value)); };
    },
    reopen: function () {
      if (PS.reopening) return;
      PS.reopening = true;
      PS.open().then(function (db) { PS.db = db; }, function () {}).then(function () { PS.reopening = false; });
    },
    // localStorage: the copies waiting first, each read back, then the save. 1 when kept, 2 when refused.
    writeLocal: function (value) {
      try {
        var ls = window.localStorage;
        while (PS.asides.length) {
          var a = PS.asides[0];
          ls.setItem(a[0], a[1]);
          if (ls.getItem(a[0]) !== a[1]) return 2;
          PS.localAsides[a[0]] = a[1];
          PS.asides.shift();
        }
        // A save the database has replaced before is never written there again as the same text, or the next
        // load would take it for the replaced one: JSON does not mind a blank at the end.
        while (PS.replaced.indexOf(PS.digest(value)) >= 0) value += ' ';
        ls.setItem(PS.KEY, value);
        PS.localSaves.push(PS.digest(value));
        if (!PS.durable) PS.saved(value);
        return 1;
      } catch (e) {
        return 2;
      }
    },
    // For the page's tests: the last save the storage took and how many it has taken, with an event at once.
    saved: function (value) {
      var s = window.plovrinSaved || (window.plovrinSaved = { count: 0, text: null, durable: PS.durable });
      s.count++;
      s.text = value;
      s.durable = PS.durable;
      window.dispatchEvent(new CustomEvent('plovrin-saved', { detail: { count: s.count, text: value } }));
    },
  },

  // Whether the save lasts through a killed browser (it is in the database), and where it was read from.
  plovrin_storage_durable__deps: ['$PS'],
  plovrin_storage_durable: function () { return PS.durable ? 1 : 0; },
  plovrin_storage_origin__deps: ['$PS'],
  plovrin_storage_origin: function () { return PS.origin; },

  // The save as it was read: a malloc'd string (0 when there is none) and its length in bytes, for a value
  // that holds a NUL. A value that is no text reads as a text that is no save.
  plovrin_storage_get__deps: ['$PS'],
  plovrin_storage_get: function (keyPtr, lengthPtr) {
    var v = PS.raw;
    if (v === null) return 0;
    if (typeof v !== 'string') v = '[a stored ' + typeof v + ']';
    // UTF-8 has no lone surrogate: one goes as its JSON escape, which the game's reader knows for broken.
    v = v.replace(/[\ud800-\udbff](?![\udc00-\udfff])|(?<![\ud800-\udbff])[\udc00-\udfff]/g, function (c) {
      return '\\u' + c.charCodeAt(0).toString(16);
    });
    var n = lengthBytesUTF8(v) + 1;
    var p = _malloc(n);
    HEAP32[lengthPtr >> 2] = stringToUTF8(v, p, n);
    return p;
  },
  // -1: the save waits for its transaction, and the game hears how it went; otherwise how it went now.
  plovrin_storage_set__deps: ['$PS'],
  plovrin_storage_set: function (keyPtr, valuePtr) {
    var value = UTF8ToString(valuePtr);
    if (!PS.durable) return PS.writeLocal(value);
    PS.next = value;
    // Begun once the game's own call is over, so the game never hears how a write went while it makes one.
    Promise.resolve().then(PS.pump);
    return -1;
  },
  // The save as it was read is copied, exactly as the storage holds it (a NUL, a lone surrogate and all), before
  // the next save is written; nothing is written over it until the copy is. Named by the wall clock, with a
  // count after it when that name is taken, so no copy ever lands on another.
  plovrin_storage_keep_aside__deps: ['$PS'],
  plovrin_storage_keep_aside: function (keyPtr) {
    if (PS.raw === null) return 0;
    var name = PS.newName();
    PS.asides.push([name, PS.raw]);
    var size = lengthBytesUTF8(name) + 1, p = _malloc(size);
    stringToUTF8(name, p, size);
    return p;
  },
  plovrin_storage_persist: function () {
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function () {});
  },
});
