// The page's one way into a core module in WebAssembly: loading it by the hashed names of its two
// files, and calling its plain C functions with numbers and texts. A text goes in as UTF-8 in the
// module's memory for the length of the call and is freed after it; a text that comes back stays
// valid in the module until its next call, so it is copied out at once. The module's memory may
// grow during any call, and with it every view onto it is replaced: none is kept across a call.
// A JSON answer is parsed here; a figure that is no number comes in it as null.

// js: the module's glue (an ES module); wasm: its address, or its bytes where there is no fetch
// that can reach it (node).
export async function ladeKern(js, wasm) {
  if (typeof WebAssembly !== 'object') throw new Error('this browser has no WebAssembly');
  const { default: Modul } = await import(js);
  const optionen = typeof wasm === 'string' ? { locateFile: () => wasm } : { wasmBinary: wasm };
  return new Kern(await Modul(optionen));
}

const kodierer = new TextEncoder();

class Kern {
  constructor(modul) {
    this.modul = modul;
  }

  // The C function name with its arguments: numbers as they are, strings as UTF-8 pointers. The
  // function's own return value (a number or a pointer).
  rufe(name, ...argumente) {
    const m = this.modul;
    const zeiger = [];
    try {
      const werte = argumente.map((wert) => {
        if (typeof wert !== 'string') return wert;
        const bytes = kodierer.encode(`${wert}\0`);
        const z = m._malloc(bytes.length);
        zeiger.push(z);
        // Taken after the allocation, which may have grown the memory.
        m.HEAPU8.set(bytes, z);
        return z;
      });
      return m[`_${name}`](...werte);
    } finally {
      for (const z of zeiger) m._free(z);
    }
  }

  // A call whose answer is a text.
  text(name, ...argumente) {
    return this.modul.UTF8ToString(this.rufe(name, ...argumente));
  }

  // A call whose answer is a JSON text.
  json(name, ...argumente) {
    return JSON.parse(this.text(name, ...argumente));
  }
}
