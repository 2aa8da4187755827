// The page's side of the game's storage, run before the game's main. The data
// folder and the game services' cloud live in the browser's persistent storage
// (IndexedDB, through emscripten's IDBFS), loaded before main and stored again
// after every frame whose transaction changed a file, and when the page is
// hidden or left: a closed tab or a killed browser loses at most the frame in
// flight. One tab at a time plays, as one process does on the desktop.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/persist');
  FS.mount(IDBFS, {}, '/persist');
  addRunDependency('catball-storage');
  catballHoldTheOnlyTab(function (held) {
    if (!held) {
      Module.catballStopped('Catball is already open in another tab of this browser: play there, or close it and reload this page.');
      return;
    }
    FS.syncfs(true, function (error) {
      if (error) {
        Module.catballStopped('the stored progress could not be read from the browser storage (' + error + ')');
        return;
      }
      catballLastStored = catballFilesSignature();
      removeRunDependency('catball-storage');
    });
  });
});

// The Web Locks API holds the lock for as long as the tab lives, and frees it
// when the tab closes or crashes. Without it (an old browser) the page plays on.
function catballHoldTheOnlyTab(done) {
  if (!navigator.locks) {
    console.warn('catball: this browser has no Web Locks; a second tab is not refused');
    done(true);
    return;
  }
  navigator.locks.request('catball-game', { ifAvailable: true }, function (lock) {
    done(lock !== null);
    return lock === null ? undefined : new Promise(function () {});
  });
}

var catballLastStored = '';
var catballStoring = false;
var catballStoreAgain = false;

// Each file's size and change time: what IDBFS itself compares to pick what to store.
function catballFilesSignature() {
  var parts = [];
  (function walk(folder) {
    FS.readdir(folder).forEach(function (name) {
      if (name === '.' || name === '..') return;
      var path = folder + '/' + name;
      var stat = FS.stat(path);
      if (FS.isDir(stat.mode)) {
        walk(path);
      } else {
        parts.push(path + ':' + stat.size + ':' + stat.mtime.getTime());
      }
    });
  })('/persist');
  return parts.join('|');
}

// One store at a time; a change made meanwhile is stored right after.
function catballStore() {
  if (catballStoring) {
    catballStoreAgain = true;
    return;
  }
  var signature = catballFilesSignature();
  if (signature === catballLastStored) return;
  catballStoring = true;
  FS.syncfs(false, function (error) {
    catballStoring = false;
    // The game plays on with its progress in the tab's memory; the player is told while it cannot be
    // stored, and the next change tries again.
    if (error) {
      Module.catballStoreFailed('the progress cannot be written to the browser storage (' + error +
                                '); keep this tab open, it is tried again with the next change');
    } else {
      catballLastStored = signature;
      Module.catballStoreFailed('');
    }
    if (catballStoreAgain) {
      catballStoreAgain = false;
      catballStore();
    }
  });
}

// Frames played since the page opened, and whether every change has reached the storage: the
// tests read them, and a page that hosts the game may too.
// What the last frames cost (milliseconds of the game's own work, drawing included).
Module.catballFrames = 0;
Module.catballFrameCosts = [];
Module.catballFrameStored = function (cost) {
  Module.catballFrames++;
  Module.catballFrameCosts.push(cost);
  if (Module.catballFrameCosts.length > 600) Module.catballFrameCosts.shift();
  catballStore();
};
Module.catballAllStored = function () {
  return !catballStoring && catballLastStored === catballFilesSignature();
};
document.addEventListener('visibilitychange', function () {
  if (document.visibilityState === 'hidden') catballStore();
});
window.addEventListener('pagehide', catballStore);

Module.catballStopped = Module.catballStopped || function (line) {
  console.error('catball: ' + line);
};
Module.catballStoreFailed = Module.catballStoreFailed || function (line) {
  if (line) console.error('catball: ' + line);
};
