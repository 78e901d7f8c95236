// The form's core module holds nothing of the sample sheet's: the functions its glue offers the
// page are exactly those of web/Bindung.cpp (with the allocator kern.js needs), none of
// StichprobeBindung.cpp's own, and it imports no more from its glue than the sheet's module does.
// Run by ctest (web/CMakeLists.txt).
// Usage: node kerntrennung.mjs <web folder> <folder of taxelwert.js, .wasm, stichprobe.js, .wasm>
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';

const [quellen, kern] = process.argv.slice(2);
const definiert = (datei) =>
  new Set(
    [...fs.readFileSync(path.join(quellen, datei), 'utf8').matchAll(/EMSCRIPTEN_KEEPALIVE [^(]*?\b(\w+)\(/g)].map(
      (m) => m[1],
    ),
  );
// What the glue offers as Module._name.
const angeboten = (datei) =>
  new Set(
    [...fs.readFileSync(path.join(kern, datei), 'utf8').matchAll(/\b_([A-Z]\w*)\b/g)].map((m) => m[1]),
  );
const importe = (datei) =>
  WebAssembly.Module.imports(new WebAssembly.Module(fs.readFileSync(path.join(kern, datei)))).length;

const form = definiert('Bindung.cpp');
const blatt = [...definiert('StichprobeBindung.cpp')].filter((name) => !form.has(name));
assert.ok(form.size >= 8 && blatt.length >= 8, 'the bindings name their functions');
assert.deepEqual([...angeboten('taxelwert.js')].sort(), [...form].sort());
assert.deepEqual(blatt.filter((name) => angeboten('taxelwert.js').has(name)), []);
assert.ok(importe('taxelwert.wasm') <= importe('stichprobe.wasm'));
console.log(`the form's core: ${form.size} functions, none of the sheet's ${blatt.length}`);
